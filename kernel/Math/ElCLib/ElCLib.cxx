#include <ElCLib.hxx>

#include <Standard_RangeError.hxx>

namespace
{
  //! Origin and two axes of a curve's plane, in 3D (gp_XYZ) or 2D (gp_XY), so
  //! that every formula below is written once for both.
  template <class T>
  struct Frame
  {
    T O, X, Y;
  };

  Frame<gp_XYZ> frameOf(const gp_Ax2& thePos)
  {
    return { thePos.Location().XYZ(), thePos.XDirection().XYZ(), thePos.YDirection().XYZ() };
  }

  Frame<gp_XY> frameOf(const gp_Ax22d& thePos)
  {
    return { thePos.Location().XY(), thePos.XDirection().XY(), thePos.YDirection().XY() };
  }

  void checkOrder(const Standard_Integer theN)
  {
    if (theN < 1)
      throw Standard_RangeError("ElCLib::DN() - the derivative order must be at least 1");
  }

  //! Coefficients (c, s) of the derivative of order theN of (cos u, sin u).
  void trigDerivative(const Standard_Real theU, const Standard_Integer theN, Standard_Real& theC, Standard_Real& theS)
  {
    const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
    switch (theN % 4)
    {
      case 0: theC = aCos;  theS = aSin;  break;
      case 1: theC = -aSin; theS = aCos;  break;
      case 2: theC = -aCos; theS = -aSin; break;
      default: theC = aSin; theS = -aCos; break;
    }
  }

  // Circle and ellipse: O + a cos u X + b sin u Y.
  template <class T>
  T trigValue(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theA, const Standard_Real theB)
  {
    return theF.O + theF.X * (theA * std::cos(theU)) + theF.Y * (theB * std::sin(theU));
  }

  template <class T>
  T trigDN(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theA, const Standard_Real theB,
           const Standard_Integer theN)
  {
    Standard_Real aC = 0.0, aS = 0.0;
    trigDerivative(theU, theN, aC, aS);
    return theF.X * (theA * aC) + theF.Y * (theB * aS);
  }

  // Hyperbola: O + a ch u X + b sh u Y.
  template <class T>
  T hypValue(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theA, const Standard_Real theB)
  {
    return theF.O + theF.X * (theA * std::cosh(theU)) + theF.Y * (theB * std::sinh(theU));
  }

  template <class T>
  T hypDN(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theA, const Standard_Real theB,
          const Standard_Integer theN)
  {
    const Standard_Real aCh = std::cosh(theU), aSh = std::sinh(theU);
    if (theN % 2 == 1)
      return theF.X * (theA * aSh) + theF.Y * (theB * aCh);
    return theF.X * (theA * aCh) + theF.Y * (theB * aSh);
  }

  // Parabola: O + u^2 / (4 f) X + u Y, degenerating to the line O + u X when f is null.
  template <class T>
  T parabValue(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theFocal)
  {
    if (theFocal <= gp::Resolution())
      return theF.O + theF.X * theU;
    return theF.O + theF.X * (theU * theU / (4.0 * theFocal)) + theF.Y * theU;
  }

  template <class T>
  T parabDN(const Standard_Real theU, const Frame<T>& theF, const Standard_Real theFocal, const Standard_Integer theN)
  {
    if (theFocal <= gp::Resolution())
      return theN == 1 ? theF.X : T();
    switch (theN)
    {
      case 1: return theF.X * (theU / (2.0 * theFocal)) + theF.Y;
      case 2: return theF.X * (1.0 / (2.0 * theFocal));
      default: return T();
    }
  }

  Standard_Real angleIn2Pi(const Standard_Real theY, const Standard_Real theX)
  {
    Standard_Real anAngle = std::atan2(theY, theX);
    if (anAngle < 0.0)
      anAngle += 2.0 * M_PI;
    // atan2 of a tiny negative Y rounds up to exactly 2 PI.
    return anAngle >= 2.0 * M_PI ? 0.0 : anAngle;
  }

  template <class T>
  Standard_Real circleParam(const Frame<T>& theF, const T& theP)
  {
    const T aV = theP - theF.O;
    return angleIn2Pi(aV.Dot(theF.Y), aV.Dot(theF.X));
  }

  template <class T>
  Standard_Real ellipseParam(const Frame<T>& theF, const Standard_Real theA, const Standard_Real theB, const T& theP)
  {
    // x = a cos u, y = b sin u, so tan u = (a y) / (b x).
    const T aV = theP - theF.O;
    return angleIn2Pi(theA * aV.Dot(theF.Y), theB * aV.Dot(theF.X));
  }

  template <class T>
  Standard_Real hyperbolaParam(const Frame<T>& theF, const Standard_Real theB, const T& theP)
  {
    if (theB <= gp::Resolution())
      return 0.0;
    return std::asinh((theP - theF.O).Dot(theF.Y) / theB);
  }

  // The parameter of a parabola is its Y coordinate.
  template <class T>
  Standard_Real parabolaParam(const Frame<T>& theF, const T& theP)
  {
    return (theP - theF.O).Dot(theF.Y);
  }
}

Standard_Real ElCLib::InPeriod(const Standard_Real theU, const Standard_Real theUFirst, const Standard_Real theULast)
{
  const Standard_Real aPeriod = theULast - theUFirst;
  if (!(aPeriod > 0.0) || !std::isfinite(theU))
    return theU;
  Standard_Real aU = theU - std::floor((theU - theUFirst) / aPeriod) * aPeriod;
  if (aU < theUFirst)
    aU = theUFirst;
  if (aU >= theULast)
    aU = theUFirst;
  return aU;
}

void ElCLib::AdjustPeriodic(const Standard_Real theUFirst, const Standard_Real theULast, const Standard_Real thePreci,
                            Standard_Real& theU1, Standard_Real& theU2)
{
  const Standard_Real aPeriod = theULast - theUFirst;
  if (!(aPeriod > thePreci) || !std::isfinite(theU1) || !std::isfinite(theU2))
  {
    theU1 = theUFirst;
    theU2 = theULast;
    return;
  }
  theU1 -= std::floor((theU1 - theUFirst) / aPeriod) * aPeriod;
  if (theULast - theU1 < thePreci)
    theU1 -= aPeriod;
  theU2 -= std::floor((theU2 - theU1) / aPeriod) * aPeriod;
  if (theU2 - theU1 < thePreci)
    theU2 += aPeriod;
}

gp_Pnt ElCLib::LineValue(const Standard_Real theU, const gp_Ax1& thePos)
{
  return gp_Pnt(thePos.Location().XYZ() + thePos.Direction().XYZ() * theU);
}

gp_Pnt ElCLib::CircleValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius)
{
  return gp_Pnt(trigValue(theU, frameOf(thePos), theRadius, theRadius));
}

gp_Pnt ElCLib::EllipseValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                            const Standard_Real theMinorRadius)
{
  return gp_Pnt(trigValue(theU, frameOf(thePos), theMajorRadius, theMinorRadius));
}

gp_Pnt ElCLib::HyperbolaValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                              const Standard_Real theMinorRadius)
{
  return gp_Pnt(hypValue(theU, frameOf(thePos), theMajorRadius, theMinorRadius));
}

gp_Pnt ElCLib::ParabolaValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal)
{
  return gp_Pnt(parabValue(theU, frameOf(thePos), theFocal));
}

gp_Pnt2d ElCLib::LineValue(const Standard_Real theU, const gp_Ax2d& thePos)
{
  return gp_Pnt2d(thePos.Location().XY() + thePos.Direction().XY() * theU);
}

gp_Pnt2d ElCLib::CircleValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius)
{
  return gp_Pnt2d(trigValue(theU, frameOf(thePos), theRadius, theRadius));
}

gp_Pnt2d ElCLib::EllipseValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                              const Standard_Real theMinorRadius)
{
  return gp_Pnt2d(trigValue(theU, frameOf(thePos), theMajorRadius, theMinorRadius));
}

gp_Pnt2d ElCLib::HyperbolaValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                                const Standard_Real theMinorRadius)
{
  return gp_Pnt2d(hypValue(theU, frameOf(thePos), theMajorRadius, theMinorRadius));
}

gp_Pnt2d ElCLib::ParabolaValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal)
{
  return gp_Pnt2d(parabValue(theU, frameOf(thePos), theFocal));
}

void ElCLib::LineD1(const Standard_Real theU, const gp_Ax1& thePos, gp_Pnt& theP, gp_Vec& theV1)
{
  theP = LineValue(theU, thePos);
  theV1 = gp_Vec(thePos.Direction());
}

void ElCLib::CircleD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP,
                      gp_Vec& theV1)
{
  EllipseD1(theU, thePos, theRadius, theRadius, theP, theV1);
}

void ElCLib::EllipseD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                       const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1)
{
  const Frame<gp_XYZ> aF = frameOf(thePos);
  theP = gp_Pnt(trigValue(theU, aF, theMajorRadius, theMinorRadius));
  theV1 = gp_Vec(trigDN(theU, aF, theMajorRadius, theMinorRadius, 1));
}

void ElCLib::HyperbolaD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1)
{
  const Frame<gp_XYZ> aF = frameOf(thePos);
  theP = gp_Pnt(hypValue(theU, aF, theMajorRadius, theMinorRadius));
  theV1 = gp_Vec(hypDN(theU, aF, theMajorRadius, theMinorRadius, 1));
}

void ElCLib::ParabolaD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal, gp_Pnt& theP,
                        gp_Vec& theV1)
{
  const Frame<gp_XYZ> aF = frameOf(thePos);
  theP = gp_Pnt(parabValue(theU, aF, theFocal));
  theV1 = gp_Vec(parabDN(theU, aF, theFocal, 1));
}

void ElCLib::LineD1(const Standard_Real theU, const gp_Ax2d& thePos, gp_Pnt2d& theP, gp_Vec2d& theV1)
{
  theP = LineValue(theU, thePos);
  theV1 = gp_Vec2d(thePos.Direction());
}

void ElCLib::CircleD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius, gp_Pnt2d& theP,
                      gp_Vec2d& theV1)
{
  EllipseD1(theU, thePos, theRadius, theRadius, theP, theV1);
}

void ElCLib::EllipseD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                       const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1)
{
  const Frame<gp_XY> aF = frameOf(thePos);
  theP = gp_Pnt2d(trigValue(theU, aF, theMajorRadius, theMinorRadius));
  theV1 = gp_Vec2d(trigDN(theU, aF, theMajorRadius, theMinorRadius, 1));
}

void ElCLib::HyperbolaD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1)
{
  const Frame<gp_XY> aF = frameOf(thePos);
  theP = gp_Pnt2d(hypValue(theU, aF, theMajorRadius, theMinorRadius));
  theV1 = gp_Vec2d(hypDN(theU, aF, theMajorRadius, theMinorRadius, 1));
}

void ElCLib::ParabolaD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal, gp_Pnt2d& theP,
                        gp_Vec2d& theV1)
{
  const Frame<gp_XY> aF = frameOf(thePos);
  theP = gp_Pnt2d(parabValue(theU, aF, theFocal));
  theV1 = gp_Vec2d(parabDN(theU, aF, theFocal, 1));
}

void ElCLib::CircleD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP,
                      gp_Vec& theV1, gp_Vec& theV2)
{
  EllipseD2(theU, thePos, theRadius, theRadius, theP, theV1, theV2);
}

void ElCLib::EllipseD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                       const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
{
  EllipseD1(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1);
  theV2 = gp_Vec(trigDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 2));
}

void ElCLib::HyperbolaD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
{
  HyperbolaD1(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1);
  theV2 = gp_Vec(hypDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 2));
}

void ElCLib::ParabolaD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal, gp_Pnt& theP,
                        gp_Vec& theV1, gp_Vec& theV2)
{
  ParabolaD1(theU, thePos, theFocal, theP, theV1);
  theV2 = gp_Vec(parabDN(theU, frameOf(thePos), theFocal, 2));
}

void ElCLib::CircleD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius, gp_Pnt2d& theP,
                      gp_Vec2d& theV1, gp_Vec2d& theV2)
{
  EllipseD2(theU, thePos, theRadius, theRadius, theP, theV1, theV2);
}

void ElCLib::EllipseD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                       const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
{
  EllipseD1(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1);
  theV2 = gp_Vec2d(trigDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 2));
}

void ElCLib::HyperbolaD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
{
  HyperbolaD1(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1);
  theV2 = gp_Vec2d(hypDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 2));
}

void ElCLib::ParabolaD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal, gp_Pnt2d& theP,
                        gp_Vec2d& theV1, gp_Vec2d& theV2)
{
  ParabolaD1(theU, thePos, theFocal, theP, theV1);
  theV2 = gp_Vec2d(parabDN(theU, frameOf(thePos), theFocal, 2));
}

void ElCLib::CircleD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP,
                      gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
{
  EllipseD3(theU, thePos, theRadius, theRadius, theP, theV1, theV2, theV3);
}

void ElCLib::EllipseD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                       const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
{
  EllipseD2(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1, theV2);
  theV3 = gp_Vec(trigDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 3));
}

void ElCLib::HyperbolaD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
{
  HyperbolaD2(theU, thePos, theMajorRadius, theMinorRadius, theP, theV1, theV2);
  theV3 = gp_Vec(hypDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, 3));
}

gp_Vec ElCLib::LineDN(const Standard_Real, const gp_Ax1& thePos, const Standard_Integer theN)
{
  checkOrder(theN);
  return theN == 1 ? gp_Vec(thePos.Direction()) : gp_Vec();
}

gp_Vec ElCLib::CircleDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius,
                        const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec(trigDN(theU, frameOf(thePos), theRadius, theRadius, theN));
}

gp_Vec ElCLib::EllipseDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                         const Standard_Real theMinorRadius, const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec(trigDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, theN));
}

gp_Vec ElCLib::HyperbolaDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                           const Standard_Real theMinorRadius, const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec(hypDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, theN));
}

gp_Vec ElCLib::ParabolaDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal,
                          const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec(parabDN(theU, frameOf(thePos), theFocal, theN));
}

gp_Vec2d ElCLib::LineDN(const Standard_Real, const gp_Ax2d& thePos, const Standard_Integer theN)
{
  checkOrder(theN);
  return theN == 1 ? gp_Vec2d(thePos.Direction()) : gp_Vec2d();
}

gp_Vec2d ElCLib::CircleDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius,
                          const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec2d(trigDN(theU, frameOf(thePos), theRadius, theRadius, theN));
}

gp_Vec2d ElCLib::EllipseDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                           const Standard_Real theMinorRadius, const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec2d(trigDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, theN));
}

gp_Vec2d ElCLib::HyperbolaDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                             const Standard_Real theMinorRadius, const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec2d(hypDN(theU, frameOf(thePos), theMajorRadius, theMinorRadius, theN));
}

gp_Vec2d ElCLib::ParabolaDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal,
                            const Standard_Integer theN)
{
  checkOrder(theN);
  return gp_Vec2d(parabDN(theU, frameOf(thePos), theFocal, theN));
}

Standard_Real ElCLib::LineParameter(const gp_Ax1& thePos, const gp_Pnt& theP)
{
  return (theP.XYZ() - thePos.Location().XYZ()).Dot(thePos.Direction().XYZ());
}

Standard_Real ElCLib::CircleParameter(const gp_Ax2& thePos, const gp_Pnt& theP)
{
  return circleParam(frameOf(thePos), theP.XYZ());
}

Standard_Real ElCLib::EllipseParameter(const gp_Ax2& thePos, const Standard_Real theMajorRadius,
                                       const Standard_Real theMinorRadius, const gp_Pnt& theP)
{
  return ellipseParam(frameOf(thePos), theMajorRadius, theMinorRadius, theP.XYZ());
}

Standard_Real ElCLib::HyperbolaParameter(const gp_Ax2& thePos, const Standard_Real, const Standard_Real theMinorRadius,
                                         const gp_Pnt& theP)
{
  return hyperbolaParam(frameOf(thePos), theMinorRadius, theP.XYZ());
}

Standard_Real ElCLib::ParabolaParameter(const gp_Ax2& thePos, const gp_Pnt& theP)
{
  return parabolaParam(frameOf(thePos), theP.XYZ());
}

Standard_Real ElCLib::LineParameter(const gp_Ax2d& thePos, const gp_Pnt2d& theP)
{
  return (theP.XY() - thePos.Location().XY()).Dot(thePos.Direction().XY());
}

Standard_Real ElCLib::CircleParameter(const gp_Ax22d& thePos, const gp_Pnt2d& theP)
{
  return circleParam(frameOf(thePos), theP.XY());
}

Standard_Real ElCLib::EllipseParameter(const gp_Ax22d& thePos, const Standard_Real theMajorRadius,
                                       const Standard_Real theMinorRadius, const gp_Pnt2d& theP)
{
  return ellipseParam(frameOf(thePos), theMajorRadius, theMinorRadius, theP.XY());
}

Standard_Real ElCLib::HyperbolaParameter(const gp_Ax22d& thePos, const Standard_Real, const Standard_Real theMinorRadius,
                                         const gp_Pnt2d& theP)
{
  return hyperbolaParam(frameOf(thePos), theMinorRadius, theP.XY());
}

Standard_Real ElCLib::ParabolaParameter(const gp_Ax22d& thePos, const gp_Pnt2d& theP)
{
  return parabolaParam(frameOf(thePos), theP.XY());
}

gp_Pnt ElCLib::To3d(const gp_Ax2& theA2, const gp_Pnt2d& theP)
{
  return gp_Pnt(theA2.Location().XYZ() + theA2.XDirection().XYZ() * theP.X() + theA2.YDirection().XYZ() * theP.Y());
}

gp_Vec ElCLib::To3d(const gp_Ax2& theA2, const gp_Vec2d& theV)
{
  return gp_Vec(theA2.XDirection().XYZ() * theV.X() + theA2.YDirection().XYZ() * theV.Y());
}

gp_Dir ElCLib::To3d(const gp_Ax2& theA2, const gp_Dir2d& theV)
{
  return gp_Dir(theA2.XDirection().XYZ() * theV.X() + theA2.YDirection().XYZ() * theV.Y());
}

gp_Ax1 ElCLib::To3d(const gp_Ax2& theA2, const gp_Ax2d& theA)
{
  return gp_Ax1(To3d(theA2, theA.Location()), To3d(theA2, theA.Direction()));
}

gp_Ax2 ElCLib::To3d(const gp_Ax2& theA2, const gp_Ax22d& theA)
{
  const gp_Dir aX = To3d(theA2, theA.XDirection());
  const gp_Dir aY = To3d(theA2, theA.YDirection());
  return gp_Ax2(To3d(theA2, theA.Location()), aX.Crossed(aY), aX);
}

gp_Lin ElCLib::To3d(const gp_Ax2& theA2, const gp_Lin2d& theL)
{
  return gp_Lin(To3d(theA2, theL.Position()));
}

gp_Circ ElCLib::To3d(const gp_Ax2& theA2, const gp_Circ2d& theC)
{
  return gp_Circ(To3d(theA2, theC.Axis()), theC.Radius());
}

gp_Elips ElCLib::To3d(const gp_Ax2& theA2, const gp_Elips2d& theE)
{
  return gp_Elips(To3d(theA2, theE.Axis()), theE.MajorRadius(), theE.MinorRadius());
}

gp_Hypr ElCLib::To3d(const gp_Ax2& theA2, const gp_Hypr2d& theH)
{
  return gp_Hypr(To3d(theA2, theH.Axis()), theH.MajorRadius(), theH.MinorRadius());
}

gp_Parab ElCLib::To3d(const gp_Ax2& theA2, const gp_Parab2d& theP)
{
  return gp_Parab(To3d(theA2, theP.Axis()), theP.Focal());
}
