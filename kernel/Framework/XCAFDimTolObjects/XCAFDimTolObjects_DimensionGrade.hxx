#ifndef XCAFDimTolObjects_DimensionGrade_HeaderFile
#define XCAFDimTolObjects_DimensionGrade_HeaderFile

//! International tolerance grade of a limits-and-fits tolerance.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_DimensionGrade : int
{
  XCAFDimTolObjects_DimensionGrade_IT01,
  XCAFDimTolObjects_DimensionGrade_IT0,
  XCAFDimTolObjects_DimensionGrade_IT1,
  XCAFDimTolObjects_DimensionGrade_IT2,
  XCAFDimTolObjects_DimensionGrade_IT3,
  XCAFDimTolObjects_DimensionGrade_IT4,
  XCAFDimTolObjects_DimensionGrade_IT5,
  XCAFDimTolObjects_DimensionGrade_IT6,
  XCAFDimTolObjects_DimensionGrade_IT7,
  XCAFDimTolObjects_DimensionGrade_IT8,
  XCAFDimTolObjects_DimensionGrade_IT9,
  XCAFDimTolObjects_DimensionGrade_IT10,
  XCAFDimTolObjects_DimensionGrade_IT11,
  XCAFDimTolObjects_DimensionGrade_IT12,
  XCAFDimTolObjects_DimensionGrade_IT13,
  XCAFDimTolObjects_DimensionGrade_IT14,
  XCAFDimTolObjects_DimensionGrade_IT15,
  XCAFDimTolObjects_DimensionGrade_IT16,
  XCAFDimTolObjects_DimensionGrade_IT17,
  XCAFDimTolObjects_DimensionGrade_IT18
};

#endif
