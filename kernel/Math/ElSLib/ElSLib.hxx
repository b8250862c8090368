#ifndef ElSLib_HeaderFile
#define ElSLib_HeaderFile

#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

//! Points, derivatives, parameters and iso-curves of the elementary surfaces.
//! With (O, X, Y, Z) the position of the surface, radial(u) = cos u X + sin u Y:
//!   plane     P(u, v) = O + u X + v Y
//!   cylinder  P(u, v) = O + R radial(u) + v Z
//!   cone      P(u, v) = O + (R + v sin a) radial(u) + v cos a Z
//!   sphere    P(u, v) = O + R cos v radial(u) + R sin v Z
//!   torus     P(u, v) = O + (R + r cos v) radial(u) + r sin v Z
//! Parameters of a point are those of the nearest point of the surface along
//! the natural projection; u of the periodic surfaces lies in [0, 2 PI), v of
//! the sphere in [-PI/2, PI/2] and v of the torus in [0, 2 PI).
class ElSLib
{
public:
  static gp_Pnt Value(const Standard_Real theU, const Standard_Real theV, const gp_Pln& thePl)
  {
    return PlaneValue(theU, theV, thePl.Position());
  }
  static gp_Pnt Value(const Standard_Real theU, const Standard_Real theV, const gp_Cylinder& theC)
  {
    return CylinderValue(theU, theV, theC.Position(), theC.Radius());
  }
  static gp_Pnt Value(const Standard_Real theU, const Standard_Real theV, const gp_Cone& theC)
  {
    return ConeValue(theU, theV, theC.Position(), theC.RefRadius(), theC.SemiAngle());
  }
  static gp_Pnt Value(const Standard_Real theU, const Standard_Real theV, const gp_Sphere& theS)
  {
    return SphereValue(theU, theV, theS.Position(), theS.Radius());
  }
  static gp_Pnt Value(const Standard_Real theU, const Standard_Real theV, const gp_Torus& theT)
  {
    return TorusValue(theU, theV, theT.Position(), theT.MajorRadius(), theT.MinorRadius());
  }

  static void D1(const Standard_Real theU, const Standard_Real theV, const gp_Pln& thePl, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
  {
    PlaneD1(theU, theV, thePl.Position(), theP, theVu, theVv);
  }
  static void D1(const Standard_Real theU, const Standard_Real theV, const gp_Cylinder& theC, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
  {
    CylinderD1(theU, theV, theC.Position(), theC.Radius(), theP, theVu, theVv);
  }
  static void D1(const Standard_Real theU, const Standard_Real theV, const gp_Cone& theC, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
  {
    ConeD1(theU, theV, theC.Position(), theC.RefRadius(), theC.SemiAngle(), theP, theVu, theVv);
  }
  static void D1(const Standard_Real theU, const Standard_Real theV, const gp_Sphere& theS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
  {
    SphereD1(theU, theV, theS.Position(), theS.Radius(), theP, theVu, theVv);
  }
  static void D1(const Standard_Real theU, const Standard_Real theV, const gp_Torus& theT, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
  {
    TorusD1(theU, theV, theT.Position(), theT.MajorRadius(), theT.MinorRadius(), theP, theVu, theVv);
  }

  static void D2(const Standard_Real theU, const Standard_Real theV, const gp_Cylinder& theC, gp_Pnt& theP, gp_Vec& theVu,
                 gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
  {
    CylinderD2(theU, theV, theC.Position(), theC.Radius(), theP, theVu, theVv, theVuu, theVvv, theVuv);
  }
  static void D2(const Standard_Real theU, const Standard_Real theV, const gp_Cone& theC, gp_Pnt& theP, gp_Vec& theVu,
                 gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
  {
    ConeD2(theU, theV, theC.Position(), theC.RefRadius(), theC.SemiAngle(), theP, theVu, theVv, theVuu, theVvv, theVuv);
  }
  static void D2(const Standard_Real theU, const Standard_Real theV, const gp_Sphere& theS, gp_Pnt& theP, gp_Vec& theVu,
                 gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
  {
    SphereD2(theU, theV, theS.Position(), theS.Radius(), theP, theVu, theVv, theVuu, theVvv, theVuv);
  }
  static void D2(const Standard_Real theU, const Standard_Real theV, const gp_Torus& theT, gp_Pnt& theP, gp_Vec& theVu,
                 gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
  {
    TorusD2(theU, theV, theT.Position(), theT.MajorRadius(), theT.MinorRadius(), theP, theVu, theVv, theVuu, theVvv, theVuv);
  }

  static void Parameters(const gp_Pln& thePl, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
  {
    PlaneParameters(thePl.Position(), theP, theU, theV);
  }
  static void Parameters(const gp_Cylinder& theC, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
  {
    CylinderParameters(theC.Position(), theC.Radius(), theP, theU, theV);
  }
  static void Parameters(const gp_Cone& theC, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
  {
    ConeParameters(theC.Position(), theC.RefRadius(), theC.SemiAngle(), theP, theU, theV);
  }
  static void Parameters(const gp_Sphere& theS, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
  {
    SphereParameters(theS.Position(), theS.Radius(), theP, theU, theV);
  }
  static void Parameters(const gp_Torus& theT, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
  {
    TorusParameters(theT.Position(), theT.MajorRadius(), theT.MinorRadius(), theP, theU, theV);
  }

  static gp_Pnt PlaneValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos);
  static gp_Pnt CylinderValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius);
  static gp_Pnt ConeValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                          const Standard_Real theSAngle);
  static gp_Pnt SphereValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius);
  static gp_Pnt TorusValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theMajorRadius,
                           const Standard_Real theMinorRadius);

  static void PlaneD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);
  static void CylinderD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                         gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);
  static void ConeD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                     const Standard_Real theSAngle, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);
  static void SphereD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                       gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);
  static void TorusD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theMajorRadius,
                      const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv);

  static void CylinderD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                         gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv);
  static void ConeD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                     const Standard_Real theSAngle, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv,
                     gp_Vec& theVuv);
  static void SphereD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                       gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv);
  static void TorusD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theMajorRadius,
                      const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu,
                      gp_Vec& theVvv, gp_Vec& theVuv);

  static void PlaneParameters(const gp_Ax3& thePos, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV);
  static void CylinderParameters(const gp_Ax3& thePos, const Standard_Real theRadius, const gp_Pnt& theP, Standard_Real& theU,
                                 Standard_Real& theV);
  static void ConeParameters(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle, const gp_Pnt& theP,
                             Standard_Real& theU, Standard_Real& theV);
  static void SphereParameters(const gp_Ax3& thePos, const Standard_Real theRadius, const gp_Pnt& theP, Standard_Real& theU,
                               Standard_Real& theV);
  static void TorusParameters(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                              const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV);

  //! The curve of constant u (UIso) or constant v (VIso), parametrised by the other parameter.
  static gp_Lin PlaneUIso(const gp_Ax3& thePos, const Standard_Real theU);
  static gp_Lin PlaneVIso(const gp_Ax3& thePos, const Standard_Real theV);
  static gp_Lin CylinderUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theU);
  static gp_Circ CylinderVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theV);
  static gp_Lin ConeUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle, const Standard_Real theU);
  static gp_Circ ConeVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle, const Standard_Real theV);
  static gp_Circ SphereUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theU);
  static gp_Circ SphereVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theV);
  static gp_Circ TorusUIso(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                           const Standard_Real theU);
  static gp_Circ TorusVIso(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                           const Standard_Real theV);
};

#endif
