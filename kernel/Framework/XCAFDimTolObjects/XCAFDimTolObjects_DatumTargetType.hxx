#ifndef XCAFDimTolObjects_DatumTargetType_HeaderFile
#define XCAFDimTolObjects_DatumTargetType_HeaderFile

//! Kind of a datum target.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_DatumTargetType : int
{
  XCAFDimTolObjects_DatumTargetType_Point,
  XCAFDimTolObjects_DatumTargetType_Line,
  XCAFDimTolObjects_DatumTargetType_Rectangle,
  XCAFDimTolObjects_DatumTargetType_Circle,
  XCAFDimTolObjects_DatumTargetType_Area
};

#endif
