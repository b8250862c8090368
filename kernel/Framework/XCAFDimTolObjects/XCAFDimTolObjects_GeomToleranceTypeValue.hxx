#ifndef XCAFDimTolObjects_GeomToleranceTypeValue_HeaderFile
#define XCAFDimTolObjects_GeomToleranceTypeValue_HeaderFile

//! Shape of the tolerance zone implied by the value of a geometric tolerance.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_GeomToleranceTypeValue : int
{
  XCAFDimTolObjects_GeomToleranceTypeValue_None,
  XCAFDimTolObjects_GeomToleranceTypeValue_Diameter,
  XCAFDimTolObjects_GeomToleranceTypeValue_SphericalDiameter
};

#endif
