#ifndef SelectMgr_StateOfSelection_HeaderFile
#define SelectMgr_StateOfSelection_HeaderFile

//! Whether a selection mode of an object takes part in picking.
enum SelectMgr_StateOfSelection : int
{
  SelectMgr_SOS_Any = -2,     //!< any state (a filter for queries)
  SelectMgr_SOS_Unknown = -1, //!< not loaded in a selector
  SelectMgr_SOS_Deactivated,
  SelectMgr_SOS_Activated
};

#endif
