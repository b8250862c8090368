#ifndef XCAFDimTolObjects_DatumModifWithValue_HeaderFile
#define XCAFDimTolObjects_DatumModifWithValue_HeaderFile

//! Datum modifier that carries a value.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_DatumModifWithValue : int
{
  XCAFDimTolObjects_DatumModifWithValue_None,
  XCAFDimTolObjects_DatumModifWithValue_CircularOrCylindrical,
  XCAFDimTolObjects_DatumModifWithValue_Distance,
  XCAFDimTolObjects_DatumModifWithValue_Projected,
  XCAFDimTolObjects_DatumModifWithValue_Spherical
};

#endif
