#ifndef SelectMgr_TypeOfUpdate_HeaderFile
#define SelectMgr_TypeOfUpdate_HeaderFile

//! What a selection needs before the next pick: its sensitive entities
//! computed again (full), only moved with their object (partial), or nothing.
enum SelectMgr_TypeOfUpdate : int
{
  SelectMgr_TOU_Full,
  SelectMgr_TOU_Partial,
  SelectMgr_TOU_None
};

#endif
