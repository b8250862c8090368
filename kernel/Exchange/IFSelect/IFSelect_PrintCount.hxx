#ifndef IFSelect_PrintCount_HeaderFile
#define IFSelect_PrintCount_HeaderFile

//! How a signature list or a check counter is printed: per entity, the
//! count of each item, the items only, each item with its entities
//! (labels or full), a summary, general information, a mapping, or the
//! result counts.
enum IFSelect_PrintCount : int
{
  IFSelect_ItemsByEntity,
  IFSelect_CountByItem,
  IFSelect_ShortByItem,
  IFSelect_ListByItem,
  IFSelect_EntitiesByItem,
  IFSelect_CountSummary,
  IFSelect_GeneralInfo,
  IFSelect_Mapping,
  IFSelect_ResultCount
};

#endif
