#ifndef SelectMgr_TypeOfBVHUpdate_HeaderFile
#define SelectMgr_TypeOfBVHUpdate_HeaderFile

//! What the selector must do with the hierarchy of a selection's entities:
//! add it, remove it, rebuild it from new entities (renew), rebuild it over
//! the same entities (invalidate), or nothing.
enum SelectMgr_TypeOfBVHUpdate : int
{
  SelectMgr_TBU_Add,
  SelectMgr_TBU_Remove,
  SelectMgr_TBU_Renew,
  SelectMgr_TBU_Invalidate,
  SelectMgr_TBU_None
};

#endif
