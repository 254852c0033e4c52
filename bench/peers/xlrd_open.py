# Opens an .xls workbook with Debian's python3-xlrd, formats included as our reader reads them:
#   /usr/bin/python3 xlrd_open.py BOOK.xls
import sys

import xlrd

xlrd.open_workbook(sys.argv[1], formatting_info=True)
