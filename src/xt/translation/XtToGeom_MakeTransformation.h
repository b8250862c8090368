#ifndef XtToGeom_MakeTransformation_HeaderFile
#define XtToGeom_MakeTransformation_HeaderFile

#include <gp_Trsf.hxx>
#include <Standard_Handle.hxx>

class XtGeom_Transform;

//! The kernel transformation of an XT instance placement.
class XtToGeom_MakeTransformation
{
public:
  //! Fills theResult from theTransform; a null one leaves it untouched.
  //! A matrix the kernel refuses gives the translation alone.
  static void Build(const quorvane::handle<XtGeom_Transform>& theTransform, gp_Trsf& theResult);
};

#endif
