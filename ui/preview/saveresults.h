#pragma once

#include "shell/dialogs.h"

#include <filesystem>
#include <string_view>

namespace penmoor {

inline constexpr std::string_view kSaveDialogTitle = "Save File";
inline constexpr std::string_view kSaveDialogFilter = "Excel Files (*.xls)|*.xls|";
// The pair added after the .xls one where this build writes .xlsx.
inline constexpr std::string_view kSaveDialogXlsxPair = "Excel Workbook (*.xlsx)|*.xlsx|";

// The folder the save dialog opens in: that of the last save, else the user's documents folder,
// else the home folder, whichever exists first.
class SaveFolderMemory {
public:
    std::filesystem::path folder() const;
    void remember(const std::filesystem::path& savedFile);

private:
    std::filesystem::path m_lastFolder;
};

// The save dialog as a click shows it: the title and the .xls filter, with the .xlsx pair
// second where this build writes .xlsx, opening in the memory's folder.
SaveFileRequest saveDialogRequest(const SaveFolderMemory& folders);

// "Save Results To Excel File": asks for a name and saves the workbook of the last build there,
// after asking before it replaces a file. With the .xls filter the save is a byte copy; with the
// .xlsx filter the workbook is opened in the built-in application and saved as .xlsx. The name
// is used exactly as the dialog returns it. The file replaces an existing one only once it is
// complete, so a failed save leaves the file that was there. Failures are shown in the error
// report; "Done." ends every run. The workbook itself stays where it is. The folder of a
// successful save goes into folders.
void saveResults(Dialogs& dialogs, const std::filesystem::path& workbook, SaveFolderMemory& folders);

// The same with the program's one memory, so the dialog opens where the last save went.
void saveResults(Dialogs& dialogs, const std::filesystem::path& workbook);

} // namespace penmoor
