#ifndef Prs3d_Drawer_HeaderFile
#define Prs3d_Drawer_HeaderFile

#include <Aspect_TypeOfDeflection.hxx>
#include <GeomAbs_Shape.hxx>
#include <Graphic3d_PresentationAttributes.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PlaneAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Prs3d_VertexDrawMode.hxx>

#include <cmath>

//! One attribute of a drawer: its value and whether the drawer owns it
//! (otherwise the linked drawer's value applies).
template <class T>
struct Prs3d_DrawerSetting
{
  T Value;
  Standard_Boolean IsOwn;

  Prs3d_DrawerSetting() : Value(), IsOwn(Standard_False) {}
  explicit Prs3d_DrawerSetting(const T& theValue) : Value(theValue), IsOwn(Standard_False) {}
};

//! The drawing attributes of presentations: aspects of every kind of
//! primitive and the settings of how shapes are drawn (deflections,
//! isolines, boundaries). A drawer is linked to another one; each attribute
//! the drawer does not own is read from the first drawer up the link chain
//! that owns it, or from the last drawer of the chain, whose defaults (made
//! by the constructor) then apply.
class Prs3d_Drawer : public Graphic3d_PresentationAttributes
{
  QRV_DEFINE_RTTI(Prs3d_Drawer, Graphic3d_PresentationAttributes)
public:
  //! A drawer without link, owning nothing, with the default aspects and settings.
  Prs3d_Drawer();

  //! Makes every aspect the drawer does not own an own copy of the linked
  //! drawer's (or of the defaults), so that changing it leaves the link
  //! alone. False when everything was owned already.
  Standard_Boolean SetupOwnDefaults();

  // Link -------------------------------------------------------------------

  const quorvane::handle<Prs3d_Drawer>& Link() const { return myLink; }
  Standard_Boolean HasLink() const { return !myLink.IsNull(); }
  //! Links the drawer under another; a link that would close a loop is refused (false).
  Standard_Boolean SetLink(const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Forgets every own attribute: the drawer then reads everything through its link.
  void ClearLocalAttributes();

  // Settings ---------------------------------------------------------------


  //! Number of points of curves drawn without deflection.
  Standard_Integer Discretisation() const { return inherited(&Prs3d_Drawer::myDiscretisation); }
  void SetDiscretisation(Standard_Integer theValue) { setOwn(myDiscretisation, theValue); }
  Standard_Boolean HasOwnDiscretisation() const { return myDiscretisation.IsOwn; }
  void UnsetOwnDiscretisation() { myDiscretisation.IsOwn = Standard_False; }

  //! Parameter up to which infinite curves are drawn.
  Standard_Real MaximalParameterValue() const { return inherited(&Prs3d_Drawer::myMaximalParameterValue); }
  void SetMaximalParameterValue(Standard_Real theValue) { setOwn(myMaximalParameterValue, theValue); }
  Standard_Boolean HasOwnMaximalParameterValue() const { return myMaximalParameterValue.IsOwn; }
  void UnsetOwnMaximalParameterValue() { myMaximalParameterValue.IsOwn = Standard_False; }

  //! Whether the deflection is relative to the size of the object.
  Aspect_TypeOfDeflection TypeOfDeflection() const { return inherited(&Prs3d_Drawer::myTypeOfDeflection); }
  void SetTypeOfDeflection(Aspect_TypeOfDeflection theTypeOfDeflection) { setOwn(myTypeOfDeflection, theTypeOfDeflection); }
  Standard_Boolean HasOwnTypeOfDeflection() const { return myTypeOfDeflection.IsOwn; }
  void UnsetOwnTypeOfDeflection() { myTypeOfDeflection.IsOwn = Standard_False; }

  //! Absolute chordal deflection.
  Standard_Real MaximalChordialDeviation() const { return inherited(&Prs3d_Drawer::myMaximalChordialDeviation); }
  void SetMaximalChordialDeviation(Standard_Real theChordialDeviation) { setOwn(myMaximalChordialDeviation, theChordialDeviation); }
  Standard_Boolean HasOwnMaximalChordialDeviation() const { return myMaximalChordialDeviation.IsOwn; }
  void UnsetOwnMaximalChordialDeviation() { myMaximalChordialDeviation.IsOwn = Standard_False; }

  //! Relative chordal deflection.
  Standard_Real DeviationCoefficient() const { return inherited(&Prs3d_Drawer::myDeviationCoefficient); }
  void SetDeviationCoefficient(Standard_Real theCoefficient) { setOwn(myDeviationCoefficient, theCoefficient); }
  Standard_Boolean HasOwnDeviationCoefficient() const { return myDeviationCoefficient.IsOwn; }
  void UnsetOwnDeviationCoefficient() { myDeviationCoefficient.IsOwn = Standard_False; }

  //! Relative deflection of hidden-line drawings.
  Standard_Real HLRDeviationCoefficient() const { return inherited(&Prs3d_Drawer::myHLRDeviationCoefficient); }
  void SetHLRDeviationCoefficient(Standard_Real theCoefficient) { setOwn(myHLRDeviationCoefficient, theCoefficient); }
  Standard_Boolean HasOwnHLRDeviationCoefficient() const { return myHLRDeviationCoefficient.IsOwn; }
  void UnsetOwnHLRDeviationCoefficient() { myHLRDeviationCoefficient.IsOwn = Standard_False; }

  //! Angular deflection in radians.
  Standard_Real DeviationAngle() const { return inherited(&Prs3d_Drawer::myDeviationAngle); }
  void SetDeviationAngle(Standard_Real theAngle) { setOwn(myDeviationAngle, theAngle); }
  Standard_Boolean HasOwnDeviationAngle() const { return myDeviationAngle.IsOwn; }
  void UnsetOwnDeviationAngle() { myDeviationAngle.IsOwn = Standard_False; }

  //! Angular deflection of hidden-line drawings in radians.
  Standard_Real HLRAngle() const { return inherited(&Prs3d_Drawer::myHLRAngle); }
  void SetHLRAngle(Standard_Real theAngle) { setOwn(myHLRAngle, theAngle); }
  Standard_Boolean HasOwnHLRAngle() const { return myHLRAngle.IsOwn; }
  void UnsetOwnHLRAngle() { myHLRAngle.IsOwn = Standard_False; }

  //! Whether isolines of planes are drawn.
  Standard_Boolean IsoOnPlane() const { return inherited(&Prs3d_Drawer::myIsoOnPlane); }
  void SetIsoOnPlane(Standard_Boolean theIsEnabled) { setOwn(myIsoOnPlane, theIsEnabled); }
  Standard_Boolean HasOwnIsoOnPlane() const { return myIsoOnPlane.IsOwn; }
  void UnsetOwnIsoOnPlane() { myIsoOnPlane.IsOwn = Standard_False; }

  //! Whether isolines are computed on triangulations.
  Standard_Boolean IsoOnTriangulation() const { return inherited(&Prs3d_Drawer::myIsoOnTriangulation); }
  void SetIsoOnTriangulation(Standard_Boolean theToEnable) { setOwn(myIsoOnTriangulation, theToEnable); }
  Standard_Boolean HasOwnIsoOnTriangulation() const { return myIsoOnTriangulation.IsOwn; }
  void UnsetOwnIsoOnTriangulation() { myIsoOnTriangulation.IsOwn = Standard_False; }

  //! Whether shapes without triangulation are meshed when shown shaded.
  Standard_Boolean IsAutoTriangulation() const { return inherited(&Prs3d_Drawer::myAutoTriangulation); }
  void SetAutoTriangulation(Standard_Boolean theIsEnabled) { setOwn(myAutoTriangulation, theIsEnabled); }
  Standard_Boolean HasOwnAutoTriangulation() const { return myAutoTriangulation.IsOwn; }
  void UnsetOwnAutoTriangulation() { myAutoTriangulation.IsOwn = Standard_False; }

  //! Whether wires are drawn.
  Standard_Boolean WireDraw() const { return inherited(&Prs3d_Drawer::myWireDraw); }
  void SetWireDraw(Standard_Boolean theIsEnabled) { setOwn(myWireDraw, theIsEnabled); }
  Standard_Boolean HasOwnWireDraw() const { return myWireDraw.IsOwn; }
  void UnsetOwnWireDraw() { myWireDraw.IsOwn = Standard_False; }

  //! Whether curves get an arrow at their end.
  Standard_Boolean LineArrowDraw() const { return inherited(&Prs3d_Drawer::myLineArrowDraw); }
  void SetLineArrowDraw(Standard_Boolean theIsEnabled) { setOwn(myLineArrowDraw, theIsEnabled); }
  Standard_Boolean HasOwnLineArrowDraw() const { return myLineArrowDraw.IsOwn; }
  void UnsetOwnLineArrowDraw() { myLineArrowDraw.IsOwn = Standard_False; }

  //! Whether hidden lines are drawn.
  Standard_Boolean DrawHiddenLine() const { return inherited(&Prs3d_Drawer::myDrawHiddenLine); }
  void SetDrawHiddenLine(Standard_Boolean theIsEnabled) { setOwn(myDrawHiddenLine, theIsEnabled); }
  Standard_Boolean HasOwnDrawHiddenLine() const { return myDrawHiddenLine.IsOwn; }
  void UnsetOwnDrawHiddenLine() { myDrawHiddenLine.IsOwn = Standard_False; }

  //! Whether free boundaries are drawn.
  Standard_Boolean FreeBoundaryDraw() const { return inherited(&Prs3d_Drawer::myFreeBoundaryDraw); }
  void SetFreeBoundaryDraw(Standard_Boolean theIsEnabled) { setOwn(myFreeBoundaryDraw, theIsEnabled); }
  Standard_Boolean HasOwnFreeBoundaryDraw() const { return myFreeBoundaryDraw.IsOwn; }
  void UnsetOwnFreeBoundaryDraw() { myFreeBoundaryDraw.IsOwn = Standard_False; }

  //! Whether shared boundaries are drawn.
  Standard_Boolean UnFreeBoundaryDraw() const { return inherited(&Prs3d_Drawer::myUnFreeBoundaryDraw); }
  void SetUnFreeBoundaryDraw(Standard_Boolean theIsEnabled) { setOwn(myUnFreeBoundaryDraw, theIsEnabled); }
  Standard_Boolean HasOwnUnFreeBoundaryDraw() const { return myUnFreeBoundaryDraw.IsOwn; }
  void UnsetOwnUnFreeBoundaryDraw() { myUnFreeBoundaryDraw.IsOwn = Standard_False; }

  //! Whether face boundaries are drawn over shading.
  Standard_Boolean FaceBoundaryDraw() const { return inherited(&Prs3d_Drawer::myFaceBoundaryDraw); }
  void SetFaceBoundaryDraw(Standard_Boolean theIsEnabled) { setOwn(myFaceBoundaryDraw, theIsEnabled); }
  Standard_Boolean HasOwnFaceBoundaryDraw() const { return myFaceBoundaryDraw.IsOwn; }
  void UnsetOwnFaceBoundaryDraw() { myFaceBoundaryDraw.IsOwn = Standard_False; }

  //! Edges of higher continuity are not drawn as face boundaries.
  GeomAbs_Shape FaceBoundaryUpperContinuity() const { return inherited(&Prs3d_Drawer::myFaceBoundaryUpperContinuity); }
  void SetFaceBoundaryUpperContinuity(GeomAbs_Shape theMostAllowedEdgeClass) { setOwn(myFaceBoundaryUpperContinuity, theMostAllowedEdgeClass); }
  Standard_Boolean HasOwnFaceBoundaryUpperContinuity() const { return myFaceBoundaryUpperContinuity.IsOwn; }
  void UnsetOwnFaceBoundaryUpperContinuity() { myFaceBoundaryUpperContinuity.IsOwn = Standard_False; }

  //! Which vertices are drawn.
  Prs3d_VertexDrawMode VertexDrawMode() const { return inherited(&Prs3d_Drawer::myVertexDrawMode); }
  void SetVertexDrawMode(Prs3d_VertexDrawMode theMode) { setOwn(myVertexDrawMode, theMode); }
  Standard_Boolean HasOwnVertexDrawMode() const { return myVertexDrawMode.IsOwn; }
  void UnsetOwnVertexDrawMode() { myVertexDrawMode.IsOwn = Standard_False; }


  //! Previous relative deflection, to tell whether the triangulation must be computed again.
  Standard_Real PreviousDeviationCoefficient() const { return myPreviousDeviationCoefficient; }
  void UpdatePreviousDeviationCoefficient() { myPreviousDeviationCoefficient = DeviationCoefficient(); }
  //! True when the drawer owns a relative deflection that differs from the previous one.
  Standard_Boolean IsOwnDeviationCoefficientChanged() const
  {
    return myDeviationCoefficient.IsOwn && std::abs(myPreviousDeviationCoefficient - myDeviationCoefficient.Value) > 1.0e-7;
  }
  Standard_Real PreviousDeviationAngle() const { return myPreviousDeviationAngle; }
  void UpdatePreviousDeviationAngle() { myPreviousDeviationAngle = DeviationAngle(); }
  Standard_Boolean IsOwnDeviationAngleChanged() const
  {
    return myDeviationAngle.IsOwn && std::abs(myPreviousDeviationAngle - myDeviationAngle.Value) > 1.0e-7;
  }

  //! Sets the relative deflection of this drawer: with theToUpdatePrevious
  //! the previous value is remembered first (for IsOwnDeviationCoefficientChanged).
  void SetDeviationCoefficient(Standard_Real theCoefficient, Standard_Boolean theToUpdatePrevious)
  {
    if (theToUpdatePrevious)
      UpdatePreviousDeviationCoefficient();
    SetDeviationCoefficient(theCoefficient);
  }

  // Aspects ----------------------------------------------------------------


  //! Aspect of U isolines of faces.
  const quorvane::handle<Prs3d_IsoAspect>& UIsoAspect() const { return inherited(&Prs3d_Drawer::myUIsoAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetUIsoAspect(const quorvane::handle<Prs3d_IsoAspect>& theAspect) { setOwnAspect(myUIsoAspect, theAspect); }
  Standard_Boolean HasOwnUIsoAspect() const { return myUIsoAspect.IsOwn; }

  //! Aspect of V isolines of faces.
  const quorvane::handle<Prs3d_IsoAspect>& VIsoAspect() const { return inherited(&Prs3d_Drawer::myVIsoAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetVIsoAspect(const quorvane::handle<Prs3d_IsoAspect>& theAspect) { setOwnAspect(myVIsoAspect, theAspect); }
  Standard_Boolean HasOwnVIsoAspect() const { return myVIsoAspect.IsOwn; }

  //! Aspect of wires (edges that belong to no face).
  const quorvane::handle<Prs3d_LineAspect>& WireAspect() const { return inherited(&Prs3d_Drawer::myWireAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetWireAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myWireAspect, theAspect); }
  Standard_Boolean HasOwnWireAspect() const { return myWireAspect.IsOwn; }

  //! Aspect of points and vertices.
  const quorvane::handle<Prs3d_PointAspect>& PointAspect() const { return inherited(&Prs3d_Drawer::myPointAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetPointAspect(const quorvane::handle<Prs3d_PointAspect>& theAspect) { setOwnAspect(myPointAspect, theAspect); }
  Standard_Boolean HasOwnPointAspect() const { return myPointAspect.IsOwn; }

  //! Aspect of lines of curves.
  const quorvane::handle<Prs3d_LineAspect>& LineAspect() const { return inherited(&Prs3d_Drawer::myLineAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetLineAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myLineAspect, theAspect); }
  Standard_Boolean HasOwnLineAspect() const { return myLineAspect.IsOwn; }

  //! Aspect of texts.
  const quorvane::handle<Prs3d_TextAspect>& TextAspect() const { return inherited(&Prs3d_Drawer::myTextAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetTextAspect(const quorvane::handle<Prs3d_TextAspect>& theAspect) { setOwnAspect(myTextAspect, theAspect); }
  Standard_Boolean HasOwnTextAspect() const { return myTextAspect.IsOwn; }

  //! Aspect of shaded faces.
  const quorvane::handle<Prs3d_ShadingAspect>& ShadingAspect() const { return inherited(&Prs3d_Drawer::myShadingAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetShadingAspect(const quorvane::handle<Prs3d_ShadingAspect>& theAspect) { setOwnAspect(myShadingAspect, theAspect); }
  Standard_Boolean HasOwnShadingAspect() const { return myShadingAspect.IsOwn; }

  //! Aspect of planes.
  const quorvane::handle<Prs3d_PlaneAspect>& PlaneAspect() const { return inherited(&Prs3d_Drawer::myPlaneAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetPlaneAspect(const quorvane::handle<Prs3d_PlaneAspect>& theAspect) { setOwnAspect(myPlaneAspect, theAspect); }
  Standard_Boolean HasOwnPlaneAspect() const { return myPlaneAspect.IsOwn; }

  //! Aspect of visible lines of hidden-line drawings.
  const quorvane::handle<Prs3d_LineAspect>& SeenLineAspect() const { return inherited(&Prs3d_Drawer::mySeenLineAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetSeenLineAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(mySeenLineAspect, theAspect); }
  Standard_Boolean HasOwnSeenLineAspect() const { return mySeenLineAspect.IsOwn; }

  //! Aspect of arrows.
  const quorvane::handle<Prs3d_ArrowAspect>& ArrowAspect() const { return inherited(&Prs3d_Drawer::myArrowAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetArrowAspect(const quorvane::handle<Prs3d_ArrowAspect>& theAspect) { setOwnAspect(myArrowAspect, theAspect); }
  Standard_Boolean HasOwnArrowAspect() const { return myArrowAspect.IsOwn; }

  //! Aspect of hidden lines of hidden-line drawings.
  const quorvane::handle<Prs3d_LineAspect>& HiddenLineAspect() const { return inherited(&Prs3d_Drawer::myHiddenLineAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetHiddenLineAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myHiddenLineAspect, theAspect); }
  Standard_Boolean HasOwnHiddenLineAspect() const { return myHiddenLineAspect.IsOwn; }

  //! Aspect of vectors.
  const quorvane::handle<Prs3d_LineAspect>& VectorAspect() const { return inherited(&Prs3d_Drawer::myVectorAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetVectorAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myVectorAspect, theAspect); }
  Standard_Boolean HasOwnVectorAspect() const { return myVectorAspect.IsOwn; }

  //! Aspect of datums (trihedra).
  const quorvane::handle<Prs3d_DatumAspect>& DatumAspect() const { return inherited(&Prs3d_Drawer::myDatumAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetDatumAspect(const quorvane::handle<Prs3d_DatumAspect>& theAspect) { setOwnAspect(myDatumAspect, theAspect); }
  Standard_Boolean HasOwnDatumAspect() const { return myDatumAspect.IsOwn; }

  //! Aspect of section lines.
  const quorvane::handle<Prs3d_LineAspect>& SectionAspect() const { return inherited(&Prs3d_Drawer::mySectionAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetSectionAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(mySectionAspect, theAspect); }
  Standard_Boolean HasOwnSectionAspect() const { return mySectionAspect.IsOwn; }

  //! Aspect of free boundaries (edges of one face only).
  const quorvane::handle<Prs3d_LineAspect>& FreeBoundaryAspect() const { return inherited(&Prs3d_Drawer::myFreeBoundaryAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetFreeBoundaryAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myFreeBoundaryAspect, theAspect); }
  Standard_Boolean HasOwnFreeBoundaryAspect() const { return myFreeBoundaryAspect.IsOwn; }

  //! Aspect of shared boundaries (edges of several faces).
  const quorvane::handle<Prs3d_LineAspect>& UnFreeBoundaryAspect() const { return inherited(&Prs3d_Drawer::myUnFreeBoundaryAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetUnFreeBoundaryAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myUnFreeBoundaryAspect, theAspect); }
  Standard_Boolean HasOwnUnFreeBoundaryAspect() const { return myUnFreeBoundaryAspect.IsOwn; }

  //! Aspect of face boundaries drawn over shading.
  const quorvane::handle<Prs3d_LineAspect>& FaceBoundaryAspect() const { return inherited(&Prs3d_Drawer::myFaceBoundaryAspect); }
  //! Makes theAspect the drawer's own (null: read it through the link again).
  void SetFaceBoundaryAspect(const quorvane::handle<Prs3d_LineAspect>& theAspect) { setOwnAspect(myFaceBoundaryAspect, theAspect); }
  Standard_Boolean HasOwnFaceBoundaryAspect() const { return myFaceBoundaryAspect.IsOwn; }


  //! Makes the shading aspect an own copy of the linked one (or of theDefaults'); false when already own.
  Standard_Boolean SetupOwnShadingAspect(const quorvane::handle<Prs3d_Drawer>& theDefaults = quorvane::handle<Prs3d_Drawer>());
  //! Makes the point aspect an own copy of the linked one (or of theDefaults'); false when already own.
  Standard_Boolean SetupOwnPointAspect(const quorvane::handle<Prs3d_Drawer>& theDefaults = quorvane::handle<Prs3d_Drawer>());
  //! Makes the line, wire, free and shared boundary, U and V iso, seen line
  //! and face boundary aspects own copies; false when all were own already.
  Standard_Boolean SetOwnLineAspects(const quorvane::handle<Prs3d_Drawer>& theDefaults = quorvane::handle<Prs3d_Drawer>());
  //! Makes the datum aspect an own copy; false when already own.
  Standard_Boolean SetOwnDatumAspects(const quorvane::handle<Prs3d_Drawer>& theDefaults = quorvane::handle<Prs3d_Drawer>());

private:
  template <class T>
  const T& inherited(Prs3d_DrawerSetting<T> Prs3d_Drawer::*theField) const
  {
    const Prs3d_Drawer* aDrawer = this;
    while (!(aDrawer->*theField).IsOwn && !aDrawer->myLink.IsNull())
      aDrawer = aDrawer->myLink.get();
    return (aDrawer->*theField).Value;
  }

  template <class T>
  static void setOwn(Prs3d_DrawerSetting<T>& theField, const T& theValue)
  {
    theField.Value = theValue;
    theField.IsOwn = Standard_True;
  }

  //! Own aspects are not lost when unset: the default stays for a drawer without link.
  template <class T>
  void setOwnAspect(Prs3d_DrawerSetting<quorvane::handle<T>>& theField, const quorvane::handle<T>& theAspect)
  {
    theField.IsOwn = !theAspect.IsNull();
    if (!theAspect.IsNull())
      theField.Value = theAspect;
  }

  //! The drawer to copy aspects from: theDefaults when given, else the link.
  const Prs3d_Drawer* copySource(const quorvane::handle<Prs3d_Drawer>& theDefaults) const;

  void copyLineAspect(Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>>& theField,
                      const quorvane::handle<Prs3d_LineAspect>& theSource, Standard_Boolean& theIsChanged);
  void copyIsoAspect(Prs3d_DrawerSetting<quorvane::handle<Prs3d_IsoAspect>>& theField,
                     const quorvane::handle<Prs3d_IsoAspect>& theSource, Standard_Boolean& theIsChanged);

protected:
  quorvane::handle<Prs3d_Drawer> myLink;

  Prs3d_DrawerSetting<Standard_Integer> myDiscretisation;
  Prs3d_DrawerSetting<Standard_Real> myMaximalParameterValue;
  Prs3d_DrawerSetting<Aspect_TypeOfDeflection> myTypeOfDeflection;
  Prs3d_DrawerSetting<Standard_Real> myMaximalChordialDeviation;
  Prs3d_DrawerSetting<Standard_Real> myDeviationCoefficient;
  Prs3d_DrawerSetting<Standard_Real> myHLRDeviationCoefficient;
  Prs3d_DrawerSetting<Standard_Real> myDeviationAngle;
  Prs3d_DrawerSetting<Standard_Real> myHLRAngle;
  Prs3d_DrawerSetting<Standard_Boolean> myIsoOnPlane;
  Prs3d_DrawerSetting<Standard_Boolean> myIsoOnTriangulation;
  Prs3d_DrawerSetting<Standard_Boolean> myAutoTriangulation;
  Prs3d_DrawerSetting<Standard_Boolean> myWireDraw;
  Prs3d_DrawerSetting<Standard_Boolean> myLineArrowDraw;
  Prs3d_DrawerSetting<Standard_Boolean> myDrawHiddenLine;
  Prs3d_DrawerSetting<Standard_Boolean> myFreeBoundaryDraw;
  Prs3d_DrawerSetting<Standard_Boolean> myUnFreeBoundaryDraw;
  Prs3d_DrawerSetting<Standard_Boolean> myFaceBoundaryDraw;
  Prs3d_DrawerSetting<GeomAbs_Shape> myFaceBoundaryUpperContinuity;
  Prs3d_DrawerSetting<Prs3d_VertexDrawMode> myVertexDrawMode;
  Standard_Real myPreviousDeviationCoefficient;
  Standard_Real myPreviousDeviationAngle;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_IsoAspect>> myUIsoAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_IsoAspect>> myVIsoAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myWireAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_PointAspect>> myPointAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myLineAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_TextAspect>> myTextAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_ShadingAspect>> myShadingAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_PlaneAspect>> myPlaneAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> mySeenLineAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_ArrowAspect>> myArrowAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myHiddenLineAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myVectorAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_DatumAspect>> myDatumAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> mySectionAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myFreeBoundaryAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myUnFreeBoundaryAspect;
  Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>> myFaceBoundaryAspect;
};

#endif
