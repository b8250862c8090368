#ifndef XCAFDimTolObjects_GeomToleranceZoneModif_HeaderFile
#define XCAFDimTolObjects_GeomToleranceZoneModif_HeaderFile

//! Modifier of the tolerance zone of a geometric tolerance.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_GeomToleranceZoneModif : int
{
  XCAFDimTolObjects_GeomToleranceZoneModif_None,
  XCAFDimTolObjects_GeomToleranceZoneModif_Projected,
  XCAFDimTolObjects_GeomToleranceZoneModif_Runout,
  XCAFDimTolObjects_GeomToleranceZoneModif_NonUniform
};

#endif
