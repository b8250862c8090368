#ifndef XCAFView_ProjectionType_HeaderFile
#define XCAFView_ProjectionType_HeaderFile

//! Camera projection of a saved view. The values are stored in documents.
enum XCAFView_ProjectionType : int
{
  XCAFView_ProjectionType_NoCamera,
  XCAFView_ProjectionType_Central,
  XCAFView_ProjectionType_Parallel
};

#endif
