#include "AcisData_QuorvaneToObj.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TCollection_AsciiString.hxx>

namespace
{
  //! The process-wide table: kernel class name to kind.
  NCollection_IndexedDataMap<TCollection_AsciiString, AcisData_GeomTypeNum>& typeTable()
  {
    static NCollection_IndexedDataMap<TCollection_AsciiString, AcisData_GeomTypeNum> THE_TABLE;
    return THE_TABLE;
  }

  //! The code of theGeometry's own class; unknown for none.
  template <class Geometry>
  AcisData_GeomTypeNum codeOf(const quorvane::handle<Geometry>& theGeometry)
  {
    return theGeometry.IsNull() ? AcisData_UnknownGeometry
                                : AcisData_QuorvaneToObj::TypeOfGeometricObject(theGeometry->DynamicType());
  }

  //! The code of the class of the basis of a trimmed or offset theGeometry.
  template <class Geometry, class Basis>
  AcisData_GeomTypeNum basisCodeOf(const quorvane::handle<Geometry>& theGeometry, Basis (Geometry::*theBasis)() const)
  {
    return theGeometry.IsNull() ? AcisData_UnknownGeometry : codeOf(((*theGeometry).*theBasis)());
  }
}

AcisData_QuorvaneToObj::AcisData_QuorvaneToObj()
{
  NCollection_IndexedDataMap<TCollection_AsciiString, AcisData_GeomTypeNum>& aTable = typeTable();
  if (!aTable.IsEmpty())
    return;
  const quorvane::handle<Standard_Type> THE_TYPES[] = {
    QRV_TYPE(Geom_CartesianPoint),     QRV_TYPE(Geom_Line),
    QRV_TYPE(Geom_Circle),             QRV_TYPE(Geom_Ellipse),
    QRV_TYPE(Geom_Hyperbola),          QRV_TYPE(Geom_Parabola),
    QRV_TYPE(Geom_BezierCurve),        QRV_TYPE(Geom_BSplineCurve),
    QRV_TYPE(Geom_TrimmedCurve),       QRV_TYPE(Geom_OffsetCurve),
    QRV_TYPE(Geom_Plane),              QRV_TYPE(Geom_ConicalSurface),
    QRV_TYPE(Geom_CylindricalSurface), QRV_TYPE(Geom_SphericalSurface),
    QRV_TYPE(Geom_ToroidalSurface),    QRV_TYPE(Geom_SurfaceOfLinearExtrusion),
    QRV_TYPE(Geom_SurfaceOfRevolution), QRV_TYPE(Geom_BezierSurface),
    QRV_TYPE(Geom_BSplineSurface),     QRV_TYPE(Geom_RectangularTrimmedSurface),
    QRV_TYPE(Geom_OffsetSurface),      QRV_TYPE(Geom2d_CartesianPoint),
    QRV_TYPE(Geom2d_Line),             QRV_TYPE(Geom2d_Circle),
    QRV_TYPE(Geom2d_Ellipse),          QRV_TYPE(Geom2d_Hyperbola),
    QRV_TYPE(Geom2d_Parabola),         QRV_TYPE(Geom2d_BezierCurve),
    QRV_TYPE(Geom2d_BSplineCurve),     QRV_TYPE(Geom2d_TrimmedCurve),
    QRV_TYPE(Geom2d_OffsetCurve),
  };
  aTable.ReSize(45);
  int aCode = 0;
  for (const quorvane::handle<Standard_Type>& aType : THE_TYPES)
    aTable.Add(aType->Name(), static_cast<AcisData_GeomTypeNum>(aCode++));
}

void AcisData_QuorvaneToObj::Init()
{
  myStatus = true;
  myPrecision = 1e-7;
  myResultLevel = TopAbs_EDGE;
  myTransientLookup = false;
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Standard_Type>& theType)
{
  if (theType.IsNull())
    return AcisData_UnknownGeometry;
  const AcisData_GeomTypeNum* aFound = typeTable().Seek(TCollection_AsciiString(theType->Name()));
  return aFound != nullptr ? *aFound : AcisData_UnknownGeometry;
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom_Geometry>& theGeometry,
                                                                   const bool theResolve)
{
  const AcisData_GeomTypeNum aCode = codeOf(theGeometry);
  if (!theResolve)
    return aCode;
  switch (aCode)
  {
    case AcisData_RectangularTrimmedSurface:
      return TypeOfGeometricObject(quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theGeometry));
    case AcisData_OffsetCurve:
      return TypeOfGeometricObject(quorvane::handle<Geom_OffsetCurve>::DownCast(theGeometry));
    case AcisData_TrimmedCurve:
      return TypeOfGeometricObject(quorvane::handle<Geom_TrimmedCurve>::DownCast(theGeometry));
    default:
      return aCode;
  }
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom_TrimmedCurve>& theCurve)
{
  const AcisData_GeomTypeNum aBasis = basisCodeOf(theCurve, &Geom_TrimmedCurve::BasisCurve);
  return aBasis >= AcisData_Line && aBasis <= AcisData_BSplineCurve ? static_cast<AcisData_GeomTypeNum>(aBasis + 30) : aBasis;
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom_OffsetCurve>& theCurve)
{
  return basisCodeOf(theCurve, &Geom_OffsetCurve::BasisCurve);
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom_RectangularTrimmedSurface>& theSurface)
{
  return basisCodeOf(theSurface, &Geom_RectangularTrimmedSurface::BasisSurface);
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom2d_Geometry>& theGeometry,
                                                                   const bool theResolve)
{
  const AcisData_GeomTypeNum aCode = codeOf(theGeometry);
  if (!theResolve)
    return aCode;
  if (aCode == AcisData_OffsetCurve2d)
    return TypeOfGeometricObject(quorvane::handle<Geom2d_OffsetCurve>::DownCast(theGeometry));
  if (aCode == AcisData_TrimmedCurve2d)
    return TypeOfGeometricObject(quorvane::handle<Geom2d_TrimmedCurve>::DownCast(theGeometry));
  return aCode;
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom2d_TrimmedCurve>& theCurve)
{
  const AcisData_GeomTypeNum aBasis = basisCodeOf(theCurve, &Geom2d_TrimmedCurve::BasisCurve);
  return aBasis >= AcisData_Line2d && aBasis <= AcisData_BSplineCurve2d ? static_cast<AcisData_GeomTypeNum>(aBasis + 16)
                                                                        : aBasis;
}

AcisData_GeomTypeNum AcisData_QuorvaneToObj::TypeOfGeometricObject(const quorvane::handle<Geom2d_OffsetCurve>& theCurve)
{
  return basisCodeOf(theCurve, &Geom2d_OffsetCurve::BasisCurve);
}
