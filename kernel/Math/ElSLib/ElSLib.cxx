#include <ElSLib.hxx>

namespace
{
  //! The position's frame and the two horizontal unit vectors at angle u.
  struct Frame
  {
    Frame(const gp_Ax3& thePos, const Standard_Real theU)
    : O(thePos.Location().XYZ()), X(thePos.XDirection().XYZ()), Y(thePos.YDirection().XYZ()), Z(thePos.Direction().XYZ())
    {
      const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
      Radial = X * aCos + Y * aSin;
      Tangent = Y * aCos - X * aSin;
    }
    gp_XYZ O, X, Y, Z;
    gp_XYZ Radial;  //!< cos u X + sin u Y
    gp_XYZ Tangent; //!< its derivative, -sin u X + cos u Y
  };

  //! Coordinates of theP relative to thePos.
  gp_XYZ localCoords(const gp_Ax3& thePos, const gp_Pnt& theP)
  {
    const gp_XYZ aV = theP.XYZ() - thePos.Location().XYZ();
    return gp_XYZ(aV.Dot(thePos.XDirection().XYZ()), aV.Dot(thePos.YDirection().XYZ()), aV.Dot(thePos.Direction().XYZ()));
  }

  Standard_Real angleIn2Pi(const Standard_Real theY, const Standard_Real theX)
  {
    Standard_Real anAngle = std::atan2(theY, theX);
    if (anAngle < 0.0)
      anAngle += 2.0 * M_PI;
    return anAngle >= 2.0 * M_PI ? 0.0 : anAngle;
  }

  //! A circle whose points are C + theRadius (cos t theX + sin t theY); a negative
  //! radius turns the frame by PI so that the parametrisation is kept.
  gp_Circ makeCircle(const gp_XYZ& theCentre, gp_XYZ theX, gp_XYZ theY, Standard_Real theRadius)
  {
    if (theRadius < 0.0)
    {
      theX.Reverse();
      theY.Reverse();
      theRadius = -theRadius;
    }
    const gp_Dir aX(theX);
    return gp_Circ(gp_Ax2(gp_Pnt(theCentre), aX.Crossed(gp_Dir(theY)), aX), theRadius);
  }

  // Surfaces of revolution share one shape: P = O + rho(v) radial(u) + h(v) Z,
  // with rho and h and their first two derivatives given per surface.
  struct Profile
  {
    Standard_Real Rho, H;     // rho(v), h(v)
    Standard_Real DRho, DH;   // first derivatives
    Standard_Real D2Rho, D2H; // second derivatives
  };

  void revolutionD2(const Frame& theF, const Profile& theProf, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                    gp_Vec* theVuu, gp_Vec* theVvv, gp_Vec* theVuv)
  {
    theP = gp_Pnt(theF.O + theF.Radial * theProf.Rho + theF.Z * theProf.H);
    theVu = gp_Vec(theF.Tangent * theProf.Rho);
    theVv = gp_Vec(theF.Radial * theProf.DRho + theF.Z * theProf.DH);
    if (theVuu != nullptr)
    {
      *theVuu = gp_Vec(theF.Radial * -theProf.Rho);
      *theVvv = gp_Vec(theF.Radial * theProf.D2Rho + theF.Z * theProf.D2H);
      *theVuv = gp_Vec(theF.Tangent * theProf.DRho);
    }
  }

  Profile cylinderProfile(const Standard_Real theV, const Standard_Real theR)
  {
    return { theR, theV, 0.0, 1.0, 0.0, 0.0 };
  }

  Profile coneProfile(const Standard_Real theV, const Standard_Real theR, const Standard_Real theSAngle)
  {
    const Standard_Real aSin = std::sin(theSAngle), aCos = std::cos(theSAngle);
    return { theR + theV * aSin, theV * aCos, aSin, aCos, 0.0, 0.0 };
  }

  Profile sphereProfile(const Standard_Real theV, const Standard_Real theR)
  {
    const Standard_Real aCos = std::cos(theV), aSin = std::sin(theV);
    return { theR * aCos, theR * aSin, -theR * aSin, theR * aCos, -theR * aCos, -theR * aSin };
  }

  Profile torusProfile(const Standard_Real theV, const Standard_Real theMajor, const Standard_Real theMinor)
  {
    const Standard_Real aCos = std::cos(theV), aSin = std::sin(theV);
    return { theMajor + theMinor * aCos, theMinor * aSin, -theMinor * aSin, theMinor * aCos, -theMinor * aCos, -theMinor * aSin };
  }
}

gp_Pnt ElSLib::PlaneValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos)
{
  return gp_Pnt(thePos.Location().XYZ() + thePos.XDirection().XYZ() * theU + thePos.YDirection().XYZ() * theV);
}

gp_Pnt ElSLib::CylinderValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius)
{
  gp_Pnt aP;
  gp_Vec aVu, aVv;
  revolutionD2(Frame(thePos, theU), cylinderProfile(theV, theRadius), aP, aVu, aVv, nullptr, nullptr, nullptr);
  return aP;
}

gp_Pnt ElSLib::ConeValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                         const Standard_Real theSAngle)
{
  gp_Pnt aP;
  gp_Vec aVu, aVv;
  revolutionD2(Frame(thePos, theU), coneProfile(theV, theRadius, theSAngle), aP, aVu, aVv, nullptr, nullptr, nullptr);
  return aP;
}

gp_Pnt ElSLib::SphereValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius)
{
  gp_Pnt aP;
  gp_Vec aVu, aVv;
  revolutionD2(Frame(thePos, theU), sphereProfile(theV, theRadius), aP, aVu, aVv, nullptr, nullptr, nullptr);
  return aP;
}

gp_Pnt ElSLib::TorusValue(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos,
                          const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
{
  gp_Pnt aP;
  gp_Vec aVu, aVv;
  revolutionD2(Frame(thePos, theU), torusProfile(theV, theMajorRadius, theMinorRadius), aP, aVu, aVv, nullptr, nullptr, nullptr);
  return aP;
}

void ElSLib::PlaneD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, gp_Pnt& theP, gp_Vec& theVu,
                     gp_Vec& theVv)
{
  theP = PlaneValue(theU, theV, thePos);
  theVu = gp_Vec(thePos.XDirection());
  theVv = gp_Vec(thePos.YDirection());
}

void ElSLib::CylinderD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                        gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  revolutionD2(Frame(thePos, theU), cylinderProfile(theV, theRadius), theP, theVu, theVv, nullptr, nullptr, nullptr);
}

void ElSLib::ConeD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                    const Standard_Real theSAngle, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  revolutionD2(Frame(thePos, theU), coneProfile(theV, theRadius, theSAngle), theP, theVu, theVv, nullptr, nullptr, nullptr);
}

void ElSLib::SphereD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                      gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  revolutionD2(Frame(thePos, theU), sphereProfile(theV, theRadius), theP, theVu, theVv, nullptr, nullptr, nullptr);
}

void ElSLib::TorusD1(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theMajorRadius,
                     const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  revolutionD2(Frame(thePos, theU), torusProfile(theV, theMajorRadius, theMinorRadius), theP, theVu, theVv, nullptr, nullptr,
               nullptr);
}

void ElSLib::CylinderD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                        gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
{
  revolutionD2(Frame(thePos, theU), cylinderProfile(theV, theRadius), theP, theVu, theVv, &theVuu, &theVvv, &theVuv);
}

void ElSLib::ConeD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                    const Standard_Real theSAngle, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv,
                    gp_Vec& theVuv)
{
  revolutionD2(Frame(thePos, theU), coneProfile(theV, theRadius, theSAngle), theP, theVu, theVv, &theVuu, &theVvv, &theVuv);
}

void ElSLib::SphereD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theRadius,
                      gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
{
  revolutionD2(Frame(thePos, theU), sphereProfile(theV, theRadius), theP, theVu, theVv, &theVuu, &theVvv, &theVuv);
}

void ElSLib::TorusD2(const Standard_Real theU, const Standard_Real theV, const gp_Ax3& thePos, const Standard_Real theMajorRadius,
                     const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu,
                     gp_Vec& theVvv, gp_Vec& theVuv)
{
  revolutionD2(Frame(thePos, theU), torusProfile(theV, theMajorRadius, theMinorRadius), theP, theVu, theVv, &theVuu, &theVvv,
               &theVuv);
}

void ElSLib::PlaneParameters(const gp_Ax3& thePos, const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
{
  const gp_XYZ aL = localCoords(thePos, theP);
  theU = aL.X();
  theV = aL.Y();
}

void ElSLib::CylinderParameters(const gp_Ax3& thePos, const Standard_Real, const gp_Pnt& theP, Standard_Real& theU,
                                Standard_Real& theV)
{
  const gp_XYZ aL = localCoords(thePos, theP);
  theU = angleIn2Pi(aL.Y(), aL.X());
  theV = aL.Z();
}

void ElSLib::ConeParameters(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle,
                            const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
{
  const gp_XYZ aL = localCoords(thePos, theP);
  const Standard_Real aSin = std::sin(theSAngle), aCos = std::cos(theSAngle);
  const Standard_Real aRho = std::sqrt(aL.X() * aL.X() + aL.Y() * aL.Y());
  // The plane through the apex across the axis separates the two nappes;
  // beyond it the radius R + v sin a is negative and u is turned by PI.
  if (aL.Z() * aSin + theRadius * aCos >= 0.0)
  {
    theU = angleIn2Pi(aL.Y(), aL.X());
    theV = (aRho - theRadius) * aSin + aL.Z() * aCos;
  }
  else
  {
    theU = angleIn2Pi(-aL.Y(), -aL.X());
    theV = (-aRho - theRadius) * aSin + aL.Z() * aCos;
  }
}

void ElSLib::SphereParameters(const gp_Ax3& thePos, const Standard_Real, const gp_Pnt& theP, Standard_Real& theU,
                              Standard_Real& theV)
{
  const gp_XYZ aL = localCoords(thePos, theP);
  const Standard_Real aRho = std::sqrt(aL.X() * aL.X() + aL.Y() * aL.Y());
  theU = angleIn2Pi(aL.Y(), aL.X());
  theV = std::atan2(aL.Z(), aRho);
}

void ElSLib::TorusParameters(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real,
                             const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV)
{
  const gp_XYZ aL = localCoords(thePos, theP);
  const Standard_Real aRho = std::sqrt(aL.X() * aL.X() + aL.Y() * aL.Y());
  theU = angleIn2Pi(aL.Y(), aL.X());
  theV = angleIn2Pi(aL.Z(), aRho - theMajorRadius);
}

gp_Lin ElSLib::PlaneUIso(const gp_Ax3& thePos, const Standard_Real theU)
{
  return gp_Lin(PlaneValue(theU, 0.0, thePos), thePos.YDirection());
}

gp_Lin ElSLib::PlaneVIso(const gp_Ax3& thePos, const Standard_Real theV)
{
  return gp_Lin(PlaneValue(0.0, theV, thePos), thePos.XDirection());
}

gp_Lin ElSLib::CylinderUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theU)
{
  return gp_Lin(CylinderValue(theU, 0.0, thePos, theRadius), thePos.Direction());
}

gp_Circ ElSLib::CylinderVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theV)
{
  const Frame aF(thePos, 0.0);
  return makeCircle(aF.O + aF.Z * theV, aF.X, aF.Y, theRadius);
}

gp_Lin ElSLib::ConeUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle, const Standard_Real theU)
{
  gp_Pnt aP;
  gp_Vec aVu, aVv;
  ConeD1(theU, 0.0, thePos, theRadius, theSAngle, aP, aVu, aVv);
  return gp_Lin(aP, gp_Dir(aVv));
}

gp_Circ ElSLib::ConeVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theSAngle, const Standard_Real theV)
{
  const Frame aF(thePos, 0.0);
  const Profile aProf = coneProfile(theV, theRadius, theSAngle);
  return makeCircle(aF.O + aF.Z * aProf.H, aF.X, aF.Y, aProf.Rho);
}

gp_Circ ElSLib::SphereUIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theU)
{
  const Frame aF(thePos, theU);
  return makeCircle(aF.O, aF.Radial, aF.Z, theRadius);
}

gp_Circ ElSLib::SphereVIso(const gp_Ax3& thePos, const Standard_Real theRadius, const Standard_Real theV)
{
  const Frame aF(thePos, 0.0);
  const Profile aProf = sphereProfile(theV, theRadius);
  return makeCircle(aF.O + aF.Z * aProf.H, aF.X, aF.Y, aProf.Rho);
}

gp_Circ ElSLib::TorusUIso(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                          const Standard_Real theU)
{
  const Frame aF(thePos, theU);
  return makeCircle(aF.O + aF.Radial * theMajorRadius, aF.Radial, aF.Z, theMinorRadius);
}

gp_Circ ElSLib::TorusVIso(const gp_Ax3& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                          const Standard_Real theV)
{
  const Frame aF(thePos, 0.0);
  const Profile aProf = torusProfile(theV, theMajorRadius, theMinorRadius);
  return makeCircle(aF.O + aF.Z * aProf.H, aF.X, aF.Y, aProf.Rho);
}
