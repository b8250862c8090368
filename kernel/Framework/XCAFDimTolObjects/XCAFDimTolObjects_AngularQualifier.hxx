#ifndef XCAFDimTolObjects_AngularQualifier_HeaderFile
#define XCAFDimTolObjects_AngularQualifier_HeaderFile

//! Which of the angles between two features an angular dimension measures.
//! The values are stored in documents: never reorder them.
enum XCAFDimTolObjects_AngularQualifier : int
{
  XCAFDimTolObjects_AngularQualifier_None,
  XCAFDimTolObjects_AngularQualifier_Small,
  XCAFDimTolObjects_AngularQualifier_Large,
  XCAFDimTolObjects_AngularQualifier_Equal
};

#endif
