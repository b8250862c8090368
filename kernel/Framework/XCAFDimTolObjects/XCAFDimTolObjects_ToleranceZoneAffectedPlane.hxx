#ifndef XCAFDimTolObjects_ToleranceZoneAffectedPlane_HeaderFile
#define XCAFDimTolObjects_ToleranceZoneAffectedPlane_HeaderFile

//! How the affected plane of a geometric tolerance relates to its zone.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_ToleranceZoneAffectedPlane : int
{
  XCAFDimTolObjects_ToleranceZoneAffectedPlane_None,
  XCAFDimTolObjects_ToleranceZoneAffectedPlane_Intersection,
  XCAFDimTolObjects_ToleranceZoneAffectedPlane_Orientation
};

#endif
