#ifndef XCAFDimTolObjects_GeomToleranceMatReqModif_HeaderFile
#define XCAFDimTolObjects_GeomToleranceMatReqModif_HeaderFile

//! Material requirement of a geometric tolerance.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_GeomToleranceMatReqModif : int
{
  XCAFDimTolObjects_GeomToleranceMatReqModif_None,
  XCAFDimTolObjects_GeomToleranceMatReqModif_M,
  XCAFDimTolObjects_GeomToleranceMatReqModif_L
};

#endif
