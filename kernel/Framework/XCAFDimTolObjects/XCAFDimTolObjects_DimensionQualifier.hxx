#ifndef XCAFDimTolObjects_DimensionQualifier_HeaderFile
#define XCAFDimTolObjects_DimensionQualifier_HeaderFile

//! Which limit a single dimension value stands for.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_DimensionQualifier : int
{
  XCAFDimTolObjects_DimensionQualifier_None,
  XCAFDimTolObjects_DimensionQualifier_Min,
  XCAFDimTolObjects_DimensionQualifier_Max,
  XCAFDimTolObjects_DimensionQualifier_Avg
};

#endif
