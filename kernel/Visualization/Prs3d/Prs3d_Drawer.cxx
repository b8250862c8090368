#include <Prs3d_Drawer.hxx>

namespace
{
  //! The datum and plane aspects of every drawer that has none of its own:
  //! one each for the process, never changed (SetOwnDatumAspects gives a
  //! drawer a copy to change; nothing changes a plane aspect in place). A
  //! datum aspect is some thirty aspects, a plane aspect seven, and a drawer
  //! is made for each presentation and each of its highlights: making them
  //! per drawer was most of the time spent making presentations.
  const quorvane::handle<Prs3d_DatumAspect>& defaultDatumAspect()
  {
    static const quorvane::handle<Prs3d_DatumAspect> THE_DEFAULT = new Prs3d_DatumAspect();
    return THE_DEFAULT;
  }

  const quorvane::handle<Prs3d_PlaneAspect>& defaultPlaneAspect()
  {
    static const quorvane::handle<Prs3d_PlaneAspect> THE_DEFAULT = new Prs3d_PlaneAspect();
    return THE_DEFAULT;
  }
}

Prs3d_Drawer::Prs3d_Drawer()
:
  myDiscretisation(Standard_Integer(30)),
  myMaximalParameterValue(Standard_Real(500000.0)),
  myTypeOfDeflection(Aspect_TypeOfDeflection(Aspect_TOD_RELATIVE)),
  myMaximalChordialDeviation(Standard_Real(0.0001)),
  myDeviationCoefficient(Standard_Real(0.001)),
  myHLRDeviationCoefficient(Standard_Real(0.02)),
  myDeviationAngle(Standard_Real(12.0 * M_PI / 180.0)),
  myHLRAngle(Standard_Real(20.0 * M_PI / 180.0)),
  myIsoOnPlane(Standard_Boolean(Standard_False)),
  myIsoOnTriangulation(Standard_Boolean(Standard_False)),
  myAutoTriangulation(Standard_Boolean(Standard_True)),
  myWireDraw(Standard_Boolean(Standard_True)),
  myLineArrowDraw(Standard_Boolean(Standard_False)),
  myDrawHiddenLine(Standard_Boolean(Standard_False)),
  myFreeBoundaryDraw(Standard_Boolean(Standard_True)),
  myUnFreeBoundaryDraw(Standard_Boolean(Standard_True)),
  myFaceBoundaryDraw(Standard_Boolean(Standard_False)),
  myFaceBoundaryUpperContinuity(GeomAbs_Shape(GeomAbs_CN)),
  myVertexDrawMode(Prs3d_VertexDrawMode(Prs3d_VDM_Isolated)),
  myPreviousDeviationCoefficient(0.0),
  myPreviousDeviationAngle(0.0),
  myUIsoAspect(quorvane::handle<Prs3d_IsoAspect>(new Prs3d_IsoAspect(Quantity_NOC_GRAY75, Aspect_TOL_SOLID, 1.0, 1))),
  myVIsoAspect(quorvane::handle<Prs3d_IsoAspect>(new Prs3d_IsoAspect(Quantity_NOC_GRAY75, Aspect_TOL_SOLID, 1.0, 1))),
  myWireAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_GREEN, Aspect_TOL_SOLID, 1.0))),
  myPointAspect(quorvane::handle<Prs3d_PointAspect>(new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_YELLOW, 1.0))),
  myLineAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_SOLID, 1.0))),
  myTextAspect(quorvane::handle<Prs3d_TextAspect>(new Prs3d_TextAspect())),
  myShadingAspect(quorvane::handle<Prs3d_ShadingAspect>(new Prs3d_ShadingAspect())),
  myPlaneAspect(defaultPlaneAspect()),
  mySeenLineAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_SOLID, 1.0))),
  myArrowAspect(quorvane::handle<Prs3d_ArrowAspect>(new Prs3d_ArrowAspect())),
  myHiddenLineAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_DASH, 1.0))),
  myVectorAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_SKYBLUE, Aspect_TOL_SOLID, 1.0))),
  myDatumAspect(defaultDatumAspect()),
  mySectionAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_ORANGE, Aspect_TOL_SOLID, 1.0))),
  myFreeBoundaryAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_GREEN, Aspect_TOL_SOLID, 1.0))),
  myUnFreeBoundaryAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_SOLID, 1.0))),
  myFaceBoundaryAspect(quorvane::handle<Prs3d_LineAspect>(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0)))
{
  myPreviousDeviationCoefficient = myDeviationCoefficient.Value;
  myPreviousDeviationAngle = myDeviationAngle.Value;
}

Standard_Boolean Prs3d_Drawer::SetLink(const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  for (const Prs3d_Drawer* aDrawer = theDrawer.get(); aDrawer != nullptr; aDrawer = aDrawer->myLink.get())
  {
    if (aDrawer == this)
      return Standard_False;
  }
  myLink = theDrawer;
  return Standard_True;
}

void Prs3d_Drawer::ClearLocalAttributes()
{
  myDiscretisation.IsOwn = Standard_False;
  myMaximalParameterValue.IsOwn = Standard_False;
  myTypeOfDeflection.IsOwn = Standard_False;
  myMaximalChordialDeviation.IsOwn = Standard_False;
  myDeviationCoefficient.IsOwn = Standard_False;
  myHLRDeviationCoefficient.IsOwn = Standard_False;
  myDeviationAngle.IsOwn = Standard_False;
  myHLRAngle.IsOwn = Standard_False;
  myIsoOnPlane.IsOwn = Standard_False;
  myIsoOnTriangulation.IsOwn = Standard_False;
  myAutoTriangulation.IsOwn = Standard_False;
  myWireDraw.IsOwn = Standard_False;
  myLineArrowDraw.IsOwn = Standard_False;
  myDrawHiddenLine.IsOwn = Standard_False;
  myFreeBoundaryDraw.IsOwn = Standard_False;
  myUnFreeBoundaryDraw.IsOwn = Standard_False;
  myFaceBoundaryDraw.IsOwn = Standard_False;
  myFaceBoundaryUpperContinuity.IsOwn = Standard_False;
  myVertexDrawMode.IsOwn = Standard_False;
  myUIsoAspect.IsOwn = Standard_False;
  myVIsoAspect.IsOwn = Standard_False;
  myWireAspect.IsOwn = Standard_False;
  myPointAspect.IsOwn = Standard_False;
  myLineAspect.IsOwn = Standard_False;
  myTextAspect.IsOwn = Standard_False;
  myShadingAspect.IsOwn = Standard_False;
  myPlaneAspect.IsOwn = Standard_False;
  mySeenLineAspect.IsOwn = Standard_False;
  myArrowAspect.IsOwn = Standard_False;
  myHiddenLineAspect.IsOwn = Standard_False;
  myVectorAspect.IsOwn = Standard_False;
  myDatumAspect.IsOwn = Standard_False;
  mySectionAspect.IsOwn = Standard_False;
  myFreeBoundaryAspect.IsOwn = Standard_False;
  myUnFreeBoundaryAspect.IsOwn = Standard_False;
  myFaceBoundaryAspect.IsOwn = Standard_False;
}

const Prs3d_Drawer* Prs3d_Drawer::copySource(const quorvane::handle<Prs3d_Drawer>& theDefaults) const
{
  if (!theDefaults.IsNull() && theDefaults.get() != this)
    return theDefaults.get();
  return myLink.get();
}

Standard_Boolean Prs3d_Drawer::SetupOwnShadingAspect(const quorvane::handle<Prs3d_Drawer>& theDefaults)
{
  if (myShadingAspect.IsOwn)
    return Standard_False;
  const Prs3d_Drawer* aSource = copySource(theDefaults);
  quorvane::handle<Prs3d_ShadingAspect> anAspect = new Prs3d_ShadingAspect();
  if (aSource != nullptr)
    *anAspect->Aspect() = *aSource->ShadingAspect()->Aspect();
  setOwnAspect(myShadingAspect, anAspect);
  return Standard_True;
}

Standard_Boolean Prs3d_Drawer::SetupOwnPointAspect(const quorvane::handle<Prs3d_Drawer>& theDefaults)
{
  if (myPointAspect.IsOwn)
    return Standard_False;
  const Prs3d_Drawer* aSource = copySource(theDefaults);
  quorvane::handle<Prs3d_PointAspect> anAspect = new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_YELLOW, 1.0);
  if (aSource != nullptr)
    *anAspect->Aspect() = *aSource->PointAspect()->Aspect();
  setOwnAspect(myPointAspect, anAspect);
  return Standard_True;
}

void Prs3d_Drawer::copyLineAspect(Prs3d_DrawerSetting<quorvane::handle<Prs3d_LineAspect>>& theField,
                                  const quorvane::handle<Prs3d_LineAspect>& theSource, Standard_Boolean& theIsChanged)
{
  if (theField.IsOwn)
    return;
  quorvane::handle<Prs3d_LineAspect> anAspect = new Prs3d_LineAspect(Quantity_NOC_YELLOW, Aspect_TOL_SOLID, 1.0);
  *anAspect->Aspect() = *theSource->Aspect();
  setOwnAspect(theField, anAspect);
  theIsChanged = Standard_True;
}

void Prs3d_Drawer::copyIsoAspect(Prs3d_DrawerSetting<quorvane::handle<Prs3d_IsoAspect>>& theField,
                                 const quorvane::handle<Prs3d_IsoAspect>& theSource, Standard_Boolean& theIsChanged)
{
  if (theField.IsOwn)
    return;
  quorvane::handle<Prs3d_IsoAspect> anAspect = new Prs3d_IsoAspect(Quantity_NOC_GRAY75, Aspect_TOL_SOLID, 1.0, theSource->Number());
  *anAspect->Aspect() = *theSource->Aspect();
  setOwnAspect(theField, anAspect);
  theIsChanged = Standard_True;
}

Standard_Boolean Prs3d_Drawer::SetOwnLineAspects(const quorvane::handle<Prs3d_Drawer>& theDefaults)
{
  const Prs3d_Drawer* aSource = copySource(theDefaults);
  if (aSource == nullptr)
    aSource = this;
  Standard_Boolean isChanged = Standard_False;
  copyLineAspect(myLineAspect, aSource->LineAspect(), isChanged);
  copyLineAspect(myWireAspect, aSource->WireAspect(), isChanged);
  copyLineAspect(myFreeBoundaryAspect, aSource->FreeBoundaryAspect(), isChanged);
  copyLineAspect(myUnFreeBoundaryAspect, aSource->UnFreeBoundaryAspect(), isChanged);
  copyLineAspect(mySeenLineAspect, aSource->SeenLineAspect(), isChanged);
  copyLineAspect(myFaceBoundaryAspect, aSource->FaceBoundaryAspect(), isChanged);
  copyIsoAspect(myUIsoAspect, aSource->UIsoAspect(), isChanged);
  copyIsoAspect(myVIsoAspect, aSource->VIsoAspect(), isChanged);
  return isChanged;
}

Standard_Boolean Prs3d_Drawer::SetOwnDatumAspects(const quorvane::handle<Prs3d_Drawer>& theDefaults)
{
  if (myDatumAspect.IsOwn)
    return Standard_False;
  const Prs3d_Drawer* aSource = copySource(theDefaults);
  quorvane::handle<Prs3d_DatumAspect> anAspect = new Prs3d_DatumAspect();
  if (aSource != nullptr)
    anAspect->CopyAspectsFrom(aSource->DatumAspect());
  setOwnAspect(myDatumAspect, anAspect);
  return Standard_True;
}

Standard_Boolean Prs3d_Drawer::SetupOwnDefaults()
{
  Standard_Boolean isChanged = SetOwnLineAspects();
  isChanged = SetupOwnShadingAspect() || isChanged;
  isChanged = SetupOwnPointAspect() || isChanged;
  isChanged = SetOwnDatumAspects() || isChanged;
  // The remaining aspects are taken as they are: text, plane, arrow, hidden
  // line, vector and section aspects are rarely changed per object.
  if (!myTextAspect.IsOwn)
  {
    setOwnAspect(myTextAspect, TextAspect());
    isChanged = Standard_True;
  }
  if (!myPlaneAspect.IsOwn)
  {
    setOwnAspect(myPlaneAspect, PlaneAspect());
    isChanged = Standard_True;
  }
  if (!myArrowAspect.IsOwn)
  {
    setOwnAspect(myArrowAspect, ArrowAspect());
    isChanged = Standard_True;
  }
  if (!myHiddenLineAspect.IsOwn)
  {
    setOwnAspect(myHiddenLineAspect, HiddenLineAspect());
    isChanged = Standard_True;
  }
  if (!myVectorAspect.IsOwn)
  {
    setOwnAspect(myVectorAspect, VectorAspect());
    isChanged = Standard_True;
  }
  if (!mySectionAspect.IsOwn)
  {
    setOwnAspect(mySectionAspect, SectionAspect());
    isChanged = Standard_True;
  }
  return isChanged;
}
