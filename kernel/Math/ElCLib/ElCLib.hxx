#ifndef ElCLib_HeaderFile
#define ElCLib_HeaderFile

#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>

//! Points, derivatives and parameters of the elementary curves (lines and
//! conics, in 3D and in the plane), and the periodic parameter helpers.
//! Parametrisations:
//!   line      P(u) = O + u D
//!   circle    P(u) = C + R (cos u X + sin u Y)
//!   ellipse   P(u) = C + a cos u X + b sin u Y
//!   hyperbola P(u) = C + a ch u X + b sh u Y
//!   parabola  P(u) = A + u^2 / (4 f) X + u Y   (f = 0: P(u) = A + u X)
class ElCLib
{
public:
  //! theU brought into [theUFirst, theULast) by whole periods theULast - theUFirst.
  static Standard_Real InPeriod(const Standard_Real theU, const Standard_Real theUFirst, const Standard_Real theULast);

  //! Brings theU1 into [theUFirst, theULast) by whole periods (a value within
  //! thePreci below theULast goes back one more period, to just below theUFirst),
  //! then theU2 into [theU1, theU1 + period) (a value within thePreci of theU1
  //! goes one period further), so that theU1 < theU2 describe a non-empty arc.
  static void AdjustPeriodic(const Standard_Real theUFirst, const Standard_Real theULast, const Standard_Real thePreci,
                             Standard_Real& theU1, Standard_Real& theU2);

  // Values and derivatives of whole curves.
  static gp_Pnt Value(const Standard_Real theU, const gp_Lin& theL) { return LineValue(theU, theL.Position()); }
  static gp_Pnt Value(const Standard_Real theU, const gp_Circ& theC) { return CircleValue(theU, theC.Position(), theC.Radius()); }
  static gp_Pnt Value(const Standard_Real theU, const gp_Elips& theE)
  {
    return EllipseValue(theU, theE.Position(), theE.MajorRadius(), theE.MinorRadius());
  }
  static gp_Pnt Value(const Standard_Real theU, const gp_Hypr& theH)
  {
    return HyperbolaValue(theU, theH.Position(), theH.MajorRadius(), theH.MinorRadius());
  }
  static gp_Pnt Value(const Standard_Real theU, const gp_Parab& theP) { return ParabolaValue(theU, theP.Position(), theP.Focal()); }
  static gp_Pnt2d Value(const Standard_Real theU, const gp_Lin2d& theL) { return LineValue(theU, theL.Position()); }
  static gp_Pnt2d Value(const Standard_Real theU, const gp_Circ2d& theC) { return CircleValue(theU, theC.Axis(), theC.Radius()); }
  static gp_Pnt2d Value(const Standard_Real theU, const gp_Elips2d& theE)
  {
    return EllipseValue(theU, theE.Axis(), theE.MajorRadius(), theE.MinorRadius());
  }
  static gp_Pnt2d Value(const Standard_Real theU, const gp_Hypr2d& theH)
  {
    return HyperbolaValue(theU, theH.Axis(), theH.MajorRadius(), theH.MinorRadius());
  }
  static gp_Pnt2d Value(const Standard_Real theU, const gp_Parab2d& theP) { return ParabolaValue(theU, theP.Axis(), theP.Focal()); }

  static void D1(const Standard_Real theU, const gp_Lin& theL, gp_Pnt& theP, gp_Vec& theV1) { LineD1(theU, theL.Position(), theP, theV1); }
  static void D1(const Standard_Real theU, const gp_Circ& theC, gp_Pnt& theP, gp_Vec& theV1)
  {
    CircleD1(theU, theC.Position(), theC.Radius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Elips& theE, gp_Pnt& theP, gp_Vec& theV1)
  {
    EllipseD1(theU, theE.Position(), theE.MajorRadius(), theE.MinorRadius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Hypr& theH, gp_Pnt& theP, gp_Vec& theV1)
  {
    HyperbolaD1(theU, theH.Position(), theH.MajorRadius(), theH.MinorRadius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Parab& theParab, gp_Pnt& theP, gp_Vec& theV1)
  {
    ParabolaD1(theU, theParab.Position(), theParab.Focal(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Lin2d& theL, gp_Pnt2d& theP, gp_Vec2d& theV1)
  {
    LineD1(theU, theL.Position(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Circ2d& theC, gp_Pnt2d& theP, gp_Vec2d& theV1)
  {
    CircleD1(theU, theC.Axis(), theC.Radius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Elips2d& theE, gp_Pnt2d& theP, gp_Vec2d& theV1)
  {
    EllipseD1(theU, theE.Axis(), theE.MajorRadius(), theE.MinorRadius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Hypr2d& theH, gp_Pnt2d& theP, gp_Vec2d& theV1)
  {
    HyperbolaD1(theU, theH.Axis(), theH.MajorRadius(), theH.MinorRadius(), theP, theV1);
  }
  static void D1(const Standard_Real theU, const gp_Parab2d& theParab, gp_Pnt2d& theP, gp_Vec2d& theV1)
  {
    ParabolaD1(theU, theParab.Axis(), theParab.Focal(), theP, theV1);
  }

  static void D2(const Standard_Real theU, const gp_Circ& theC, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
  {
    CircleD2(theU, theC.Position(), theC.Radius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Elips& theE, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
  {
    EllipseD2(theU, theE.Position(), theE.MajorRadius(), theE.MinorRadius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Hypr& theH, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
  {
    HyperbolaD2(theU, theH.Position(), theH.MajorRadius(), theH.MinorRadius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Parab& theParab, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2)
  {
    ParabolaD2(theU, theParab.Position(), theParab.Focal(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Circ2d& theC, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
  {
    CircleD2(theU, theC.Axis(), theC.Radius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Elips2d& theE, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
  {
    EllipseD2(theU, theE.Axis(), theE.MajorRadius(), theE.MinorRadius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Hypr2d& theH, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
  {
    HyperbolaD2(theU, theH.Axis(), theH.MajorRadius(), theH.MinorRadius(), theP, theV1, theV2);
  }
  static void D2(const Standard_Real theU, const gp_Parab2d& theParab, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2)
  {
    ParabolaD2(theU, theParab.Axis(), theParab.Focal(), theP, theV1, theV2);
  }

  static void D3(const Standard_Real theU, const gp_Circ& theC, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
  {
    CircleD3(theU, theC.Position(), theC.Radius(), theP, theV1, theV2, theV3);
  }
  static void D3(const Standard_Real theU, const gp_Elips& theE, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
  {
    EllipseD3(theU, theE.Position(), theE.MajorRadius(), theE.MinorRadius(), theP, theV1, theV2, theV3);
  }
  static void D3(const Standard_Real theU, const gp_Hypr& theH, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3)
  {
    HyperbolaD3(theU, theH.Position(), theH.MajorRadius(), theH.MinorRadius(), theP, theV1, theV2, theV3);
  }

  //! The derivative of order theN >= 1.
  static gp_Vec DN(const Standard_Real theU, const gp_Lin& theL, const Standard_Integer theN)
  {
    return LineDN(theU, theL.Position(), theN);
  }
  static gp_Vec DN(const Standard_Real theU, const gp_Circ& theC, const Standard_Integer theN)
  {
    return CircleDN(theU, theC.Position(), theC.Radius(), theN);
  }
  static gp_Vec DN(const Standard_Real theU, const gp_Elips& theE, const Standard_Integer theN)
  {
    return EllipseDN(theU, theE.Position(), theE.MajorRadius(), theE.MinorRadius(), theN);
  }
  static gp_Vec DN(const Standard_Real theU, const gp_Hypr& theH, const Standard_Integer theN)
  {
    return HyperbolaDN(theU, theH.Position(), theH.MajorRadius(), theH.MinorRadius(), theN);
  }
  static gp_Vec DN(const Standard_Real theU, const gp_Parab& theP, const Standard_Integer theN)
  {
    return ParabolaDN(theU, theP.Position(), theP.Focal(), theN);
  }
  static gp_Vec2d DN(const Standard_Real theU, const gp_Lin2d& theL, const Standard_Integer theN)
  {
    return LineDN(theU, theL.Position(), theN);
  }
  static gp_Vec2d DN(const Standard_Real theU, const gp_Circ2d& theC, const Standard_Integer theN)
  {
    return CircleDN(theU, theC.Axis(), theC.Radius(), theN);
  }
  static gp_Vec2d DN(const Standard_Real theU, const gp_Elips2d& theE, const Standard_Integer theN)
  {
    return EllipseDN(theU, theE.Axis(), theE.MajorRadius(), theE.MinorRadius(), theN);
  }
  static gp_Vec2d DN(const Standard_Real theU, const gp_Hypr2d& theH, const Standard_Integer theN)
  {
    return HyperbolaDN(theU, theH.Axis(), theH.MajorRadius(), theH.MinorRadius(), theN);
  }
  static gp_Vec2d DN(const Standard_Real theU, const gp_Parab2d& theP, const Standard_Integer theN)
  {
    return ParabolaDN(theU, theP.Axis(), theP.Focal(), theN);
  }

  //! The parameter of the projection of theP on the curve (for conics, of the
  //! point of the curve in the direction of theP from the centre).
  static Standard_Real Parameter(const gp_Lin& theL, const gp_Pnt& theP) { return LineParameter(theL.Position(), theP); }
  static Standard_Real Parameter(const gp_Circ& theC, const gp_Pnt& theP) { return CircleParameter(theC.Position(), theP); }
  static Standard_Real Parameter(const gp_Elips& theE, const gp_Pnt& theP)
  {
    return EllipseParameter(theE.Position(), theE.MajorRadius(), theE.MinorRadius(), theP);
  }
  static Standard_Real Parameter(const gp_Hypr& theH, const gp_Pnt& theP)
  {
    return HyperbolaParameter(theH.Position(), theH.MajorRadius(), theH.MinorRadius(), theP);
  }
  static Standard_Real Parameter(const gp_Parab& theParab, const gp_Pnt& theP)
  {
    return ParabolaParameter(theParab.Position(), theP);
  }
  static Standard_Real Parameter(const gp_Lin2d& theL, const gp_Pnt2d& theP) { return LineParameter(theL.Position(), theP); }
  static Standard_Real Parameter(const gp_Circ2d& theC, const gp_Pnt2d& theP) { return CircleParameter(theC.Axis(), theP); }
  static Standard_Real Parameter(const gp_Elips2d& theE, const gp_Pnt2d& theP)
  {
    return EllipseParameter(theE.Axis(), theE.MajorRadius(), theE.MinorRadius(), theP);
  }
  static Standard_Real Parameter(const gp_Hypr2d& theH, const gp_Pnt2d& theP)
  {
    return HyperbolaParameter(theH.Axis(), theH.MajorRadius(), theH.MinorRadius(), theP);
  }
  static Standard_Real Parameter(const gp_Parab2d& theParab, const gp_Pnt2d& theP)
  {
    return ParabolaParameter(theParab.Axis(), theP);
  }

  // The same from the curves' definitions.
  static gp_Pnt LineValue(const Standard_Real theU, const gp_Ax1& thePos);
  static gp_Pnt CircleValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius);
  static gp_Pnt EllipseValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  static gp_Pnt HyperbolaValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  static gp_Pnt ParabolaValue(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal);
  static gp_Pnt2d LineValue(const Standard_Real theU, const gp_Ax2d& thePos);
  static gp_Pnt2d CircleValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius);
  static gp_Pnt2d EllipseValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  static gp_Pnt2d HyperbolaValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  static gp_Pnt2d ParabolaValue(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal);

  static void LineD1(const Standard_Real theU, const gp_Ax1& thePos, gp_Pnt& theP, gp_Vec& theV1);
  static void CircleD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP, gp_Vec& theV1);
  static void EllipseD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1);
  static void HyperbolaD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1);
  static void ParabolaD1(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal, gp_Pnt& theP, gp_Vec& theV1);
  static void LineD1(const Standard_Real theU, const gp_Ax2d& thePos, gp_Pnt2d& theP, gp_Vec2d& theV1);
  static void CircleD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius, gp_Pnt2d& theP, gp_Vec2d& theV1);
  static void EllipseD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1);
  static void HyperbolaD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1);
  static void ParabolaD1(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal, gp_Pnt2d& theP, gp_Vec2d& theV1);

  static void CircleD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  static void EllipseD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  static void HyperbolaD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  static void ParabolaD2(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  static void CircleD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);
  static void EllipseD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);
  static void HyperbolaD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);
  static void ParabolaD2(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);

  static void CircleD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);
  static void EllipseD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);
  static void HyperbolaD3(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);

  static gp_Vec LineDN(const Standard_Real theU, const gp_Ax1& thePos, const Standard_Integer theN);
  static gp_Vec CircleDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theRadius, const Standard_Integer theN);
  static gp_Vec EllipseDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const Standard_Integer theN);
  static gp_Vec HyperbolaDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const Standard_Integer theN);
  static gp_Vec ParabolaDN(const Standard_Real theU, const gp_Ax2& thePos, const Standard_Real theFocal, const Standard_Integer theN);
  static gp_Vec2d LineDN(const Standard_Real theU, const gp_Ax2d& thePos, const Standard_Integer theN);
  static gp_Vec2d CircleDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theRadius, const Standard_Integer theN);
  static gp_Vec2d EllipseDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const Standard_Integer theN);
  static gp_Vec2d HyperbolaDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const Standard_Integer theN);
  static gp_Vec2d ParabolaDN(const Standard_Real theU, const gp_Ax22d& thePos, const Standard_Real theFocal, const Standard_Integer theN);

  static Standard_Real LineParameter(const gp_Ax1& thePos, const gp_Pnt& theP);
  //! In [0, 2 PI).
  static Standard_Real CircleParameter(const gp_Ax2& thePos, const gp_Pnt& theP);
  //! In [0, 2 PI).
  static Standard_Real EllipseParameter(const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const gp_Pnt& theP);
  static Standard_Real HyperbolaParameter(const gp_Ax2& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const gp_Pnt& theP);
  static Standard_Real ParabolaParameter(const gp_Ax2& thePos, const gp_Pnt& theP);
  static Standard_Real LineParameter(const gp_Ax2d& thePos, const gp_Pnt2d& theP);
  static Standard_Real CircleParameter(const gp_Ax22d& thePos, const gp_Pnt2d& theP);
  static Standard_Real EllipseParameter(const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const gp_Pnt2d& theP);
  static Standard_Real HyperbolaParameter(const gp_Ax22d& thePos, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius, const gp_Pnt2d& theP);
  static Standard_Real ParabolaParameter(const gp_Ax22d& thePos, const gp_Pnt2d& theP);

  //! Objects of the plane placed in the XY plane of theA2: (x, y) becomes
  //! Location + x X + y Y. An indirect 2D system gives a 3D system whose main
  //! direction is reversed, so curves keep their parametrisation.
  static gp_Pnt To3d(const gp_Ax2& theA2, const gp_Pnt2d& theP);
  static gp_Vec To3d(const gp_Ax2& theA2, const gp_Vec2d& theV);
  static gp_Dir To3d(const gp_Ax2& theA2, const gp_Dir2d& theV);
  static gp_Ax1 To3d(const gp_Ax2& theA2, const gp_Ax2d& theA);
  static gp_Ax2 To3d(const gp_Ax2& theA2, const gp_Ax22d& theA);
  static gp_Lin To3d(const gp_Ax2& theA2, const gp_Lin2d& theL);
  static gp_Circ To3d(const gp_Ax2& theA2, const gp_Circ2d& theC);
  static gp_Elips To3d(const gp_Ax2& theA2, const gp_Elips2d& theE);
  static gp_Hypr To3d(const gp_Ax2& theA2, const gp_Hypr2d& theH);
  static gp_Parab To3d(const gp_Ax2& theA2, const gp_Parab2d& theP);
};

#endif
