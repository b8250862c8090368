#ifndef BRepLProp_SLProps_HeaderFile
#define BRepLProp_SLProps_HeaderFile

#include <BRepAdaptor_Surface.hxx>
#include <gp_Dir.hxx>

//! Local properties of a face's surface at (u, v): point, derivatives up to
//! the order asked (0 to 2), tangents, normal and curvatures, computed when
//! first asked after SetParameters. The normal is D1U ^ D1V normalised; it is
//! defined where |D1U ^ D1V| exceeds the resolution, and at singular points
//! (poles, apex) where the order is 2 and the limit of the normals exists.
//! Accessors that need more than the order asked raise Standard_DomainError;
//! Normal, tangents and curvatures raise Standard_DomainError where not
//! defined (test with the IsXxxDefined members first). The surface is kept by
//! value.
class BRepLProp_SLProps
{
public:
  BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Real theU, const Standard_Real theV,
                    const Standard_Integer theN, const Standard_Real theResolution);
  BRepLProp_SLProps(const BRepAdaptor_Surface& theS, const Standard_Integer theN, const Standard_Real theResolution);
  //! Without surface: SetSurface must come before SetParameters.
  BRepLProp_SLProps(const Standard_Integer theN, const Standard_Real theResolution);

  void SetSurface(const BRepAdaptor_Surface& theS);
  void SetParameters(const Standard_Real theU, const Standard_Real theV);

  const gp_Pnt& Value() const;
  const gp_Vec& D1U();
  const gp_Vec& D1V();
  const gp_Vec& D2U();
  const gp_Vec& D2V();
  const gp_Vec& DUV();

  Standard_Boolean IsTangentUDefined();
  void TangentU(gp_Dir& theD);
  Standard_Boolean IsTangentVDefined();
  void TangentV(gp_Dir& theD);
  Standard_Boolean IsNormalDefined();
  const gp_Dir& Normal();
  Standard_Boolean IsCurvatureDefined();
  Standard_Boolean IsUmbilic();
  Standard_Real MaxCurvature();
  Standard_Real MinCurvature();
  void CurvatureDirections(gp_Dir& theMax, gp_Dir& theMin);
  Standard_Real MeanCurvature();
  Standard_Real GaussianCurvature();

private:
  BRepAdaptor_Surface mySurf;
  Standard_Real myU = 0.0;
  Standard_Real myV = 0.0;
  Standard_Integer myDerOrder = 0;
  Standard_Integer myCN = 0;
  Standard_Real myLinTol = 0.0;
  gp_Pnt myPnt;
  gp_Vec myD1u, myD1v, myD2u, myD2v, myDuv;
  gp_Dir myNormal;
  Standard_Real myMinCurv = 0.0;
  Standard_Real myMaxCurv = 0.0;
  gp_Dir myDirMinCurv, myDirMaxCurv;
  Standard_Integer myUTangentStatus = 0; //!< 0 not computed, 1 defined, 2 undefined; likewise below
  Standard_Integer myVTangentStatus = 0;
  Standard_Integer myNormalStatus = 0;
  Standard_Integer myCurvatureStatus = 0;
};

#endif
