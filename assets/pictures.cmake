# The names of the pictures built into the program (resource prefix
# :/pictures/). The generator writes exactly these; README.md describes them.
set(POMAVERT_PICTURES
  blast.png disappear.png back.png nomove.png digits.png next.png
  main.png options.png tick.png face.png pupil.png
  icon.png cursor_link.png title.png
  dialog_top.png dialog_name.png dialog_upload.png msg.png toplist.png
)
set(POMAVERT_BUTTONS
  frmMain_cmdNewGame frmMain_cmdGameSet frmMain_cmdColse frmMain_cmdMin
  frmMain_cmdTopList frmMain_cmdHelp frmMain_cmdSaveSet
  frmDialog_cmdColse frmDialog_cmdYesNo0 frmDialog_cmdYesNo1 frmDialog_cmdUp
  frmMsg_cmdColse frmMsg_cmdYesNo0 frmMsg_cmdYesNo1 frmMsg_cmdYesNo2
  frmTopList_cmdLevel0 frmTopList_cmdLevel1 frmTopList_cmdLevel2 frmTopList_cmdLevel3
  frmTopList_cmdLevel4 frmTopList_cmdClear frmTopList_cmdUpLoad frmTopList_cmdColse
)
foreach(button IN LISTS POMAVERT_BUTTONS)
  foreach(state up over down)
    list(APPEND POMAVERT_PICTURES buttons/${button}_${state}.png)
  endforeach()
endforeach()

# The files the generator leaves in the installation folder.
set(POMAVERT_INSTALL_ASSETS Image/mainball1.bmp help.html
  Sounds/1.wav Sounds/2.wav Sounds/4.wav Sounds/5.wav Sounds/0.mid Sounds/1.mid)
foreach(code 1 2 3 4 5 6 7 8 11 12 13 14 15 16 17 18 20 21)
  list(APPEND POMAVERT_INSTALL_ASSETS Image/ball${code}.bmp)
endforeach()
