#include <V3d_Trihedron.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_ToolCylinder.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <Prs3d_ToolSphere.hxx>
#include <Standard_OutOfRange.hxx>
#include <V3d_View.hxx>

#include <algorithm>

namespace
{
  const Quantity_NameOfColor THE_AXIS_COLORS[3] = { Quantity_NOC_RED, Quantity_NOC_GREEN, Quantity_NOC_BLUE1 };
  const gp_Dir THE_AXES[3] = { gp_Dir(1, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1) };
  //! Pixels of arrow per unit of scale.
  const Standard_Real THE_LENGTH_PER_SCALE = 400.0;
}

V3d_Trihedron::V3d_Trihedron()
: myTransformPers(new Graphic3d_TransformPers(Graphic3d_TMF_TriedronPers, Aspect_TOTP_LEFT_LOWER)),
  mySphereShadingAspect(new Prs3d_ShadingAspect()),
  myScale(0.1),
  myDiameter(0.05),
  myNbFacettes(12),
  myIsWireframe(Standard_False),
  myToCompute(Standard_True)
{
  mySphereShadingAspect->SetColor(Quantity_NOC_WHITE);
  const quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  aText->SetColor(Quantity_NOC_WHITE);
  const char* aNames[3] = { "X", "Y", "Z" };
  for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
  {
    myArrowShadingAspects[anAxis] = new Prs3d_ShadingAspect();
    myArrowShadingAspects[anAxis]->SetColor(THE_AXIS_COLORS[anAxis]);
    myTextAspects[anAxis] = aText;
    myLabels[anAxis] = aNames[anAxis];
  }
}

V3d_Trihedron::~V3d_Trihedron()
{
  Erase();
}

void V3d_Trihedron::SetWireframe(Standard_Boolean theAsWireframe)
{
  if (myIsWireframe != theAsWireframe)
  {
    myIsWireframe = theAsWireframe;
    Invalidate();
  }
}

void V3d_Trihedron::SetPosition(Aspect_TypeOfTriedronPosition thePosition)
{
  myTransformPers->SetCorner2d(thePosition);
}

void V3d_Trihedron::SetScale(Standard_Real theScale)
{
  if (!(theScale > 0.0))
    throw Standard_OutOfRange("V3d_Trihedron::SetScale, bad scale");
  if (myScale != theScale)
  {
    myScale = theScale;
    Invalidate();
  }
}

void V3d_Trihedron::SetArrowDiameter(Standard_Real theDiam)
{
  if (!(theDiam > 0.0))
    throw Standard_OutOfRange("V3d_Trihedron::SetArrowDiameter, bad diameter");
  myDiameter = theDiam;
  Invalidate();
}

void V3d_Trihedron::SetNbFacets(Standard_Integer theNbFacets)
{
  myNbFacettes = std::max(theNbFacets, 3);
  Invalidate();
}

void V3d_Trihedron::SetLabelsAspect(const quorvane::handle<Prs3d_TextAspect>& theAspect)
{
  if (theAspect.IsNull())
    return;
  for (quorvane::handle<Prs3d_TextAspect>& anAspect : myTextAspects)
    anAspect = theAspect;
  Invalidate();
}

void V3d_Trihedron::SetLabels(const TCollection_AsciiString& theX, const TCollection_AsciiString& theY,
                              const TCollection_AsciiString& theZ)
{
  myLabels[0] = theX;
  myLabels[1] = theY;
  myLabels[2] = theZ;
  Invalidate();
}

void V3d_Trihedron::SetLabelsColor(const Quantity_Color& theColor)
{
  for (const quorvane::handle<Prs3d_TextAspect>& anAspect : myTextAspects)
    anAspect->SetColor(theColor);
  Invalidate();
}

void V3d_Trihedron::SetArrowsColor(const Quantity_Color& theXColor, const Quantity_Color& theYColor, const Quantity_Color& theZColor)
{
  myArrowShadingAspects[0]->SetColor(theXColor);
  myArrowShadingAspects[1]->SetColor(theYColor);
  myArrowShadingAspects[2]->SetColor(theZColor);
  Invalidate();
}

void V3d_Trihedron::compute()
{
  myStructure->Clear();
  const Standard_Real aLength = myScale * THE_LENGTH_PER_SCALE;
  const Standard_Real aRadius = aLength * myDiameter * 0.5;
  for (Standard_Integer anAxis = 0; anAxis < 3; ++anAxis)
  {
    const gp_Dir& aDir = THE_AXES[anAxis];
    const quorvane::handle<Graphic3d_Group> aGroup = myStructure->NewGroup();
    if (myIsWireframe)
    {
      quorvane::handle<Graphic3d_ArrayOfSegments> aLine = new Graphic3d_ArrayOfSegments(2);
      aLine->AddVertex(gp_Pnt(0.0, 0.0, 0.0));
      aLine->AddVertex(gp_Pnt(aDir.XYZ() * aLength));
      quorvane::handle<Graphic3d_AspectLine3d> aLineAspect =
        new Graphic3d_AspectLine3d(myArrowShadingAspects[anAxis]->Color(), Aspect_TOL_SOLID, 1.0);
      aGroup->SetGroupPrimitivesAspect(aLineAspect);
      aGroup->AddPrimitiveArray(aLine);
    }
    else
    {
      // A shaft, a cone head and the disk closing the head's base, along the axis.
      gp_Trsf aPlacement;
      aPlacement.SetTransformation(gp_Ax3(gp_Pnt(0.0, 0.0, 0.0), aDir), gp_Ax3());
      const Standard_Real aHeadLength = aLength * 0.25;
      gp_Trsf aHeadPlacement;
      aHeadPlacement.SetTransformation(gp_Ax3(gp_Pnt(aDir.XYZ() * (aLength - aHeadLength)), aDir), gp_Ax3());
      gp_Trsf aBasePlacement;
      aBasePlacement.SetTransformation(gp_Ax3(gp_Pnt(aDir.XYZ() * (aLength - aHeadLength)), aDir.Reversed()), gp_Ax3());
      const Prs3d_ToolCylinder aShaft(aRadius, aRadius, aLength - aHeadLength, myNbFacettes, 1);
      const Prs3d_ToolCylinder aHead(aRadius * 2.5, 0.0, aHeadLength, myNbFacettes, 1);
      const Prs3d_ToolDisk aBase(0.0, aRadius * 2.5, myNbFacettes, 1);
      quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
        new Graphic3d_ArrayOfTriangles(aShaft.VerticesNb() + aHead.VerticesNb() + aBase.VerticesNb(),
                                       3 * (aShaft.TrianglesNb() + aHead.TrianglesNb() + aBase.TrianglesNb()),
                                       Graphic3d_ArrayFlags_VertexNormal);
      aShaft.FillArray(aTris, aPlacement);
      aHead.FillArray(aTris, aHeadPlacement);
      aBase.FillArray(aTris, aBasePlacement);
      aGroup->SetGroupPrimitivesAspect(myArrowShadingAspects[anAxis]->Aspect());
      aGroup->AddPrimitiveArray(aTris);
    }
    Prs3d_Text::Draw(aGroup, myTextAspects[anAxis], myLabels[anAxis], gp_Pnt(aDir.XYZ() * (aLength * 1.1)));
  }
  if (!myIsWireframe)
  {
    const quorvane::handle<Graphic3d_Group> aGroup = myStructure->NewGroup();
    aGroup->SetGroupPrimitivesAspect(mySphereShadingAspect->Aspect());
    aGroup->AddPrimitiveArray(Prs3d_ToolSphere::Create(aRadius * 2.0, myNbFacettes, myNbFacettes, gp_Trsf()));
  }
  myToCompute = Standard_False;
}

void V3d_Trihedron::Display(const V3d_View& theView)
{
  const quorvane::handle<V3d_Viewer> aViewer = theView.Viewer();
  if (aViewer.IsNull())
    return;
  if (myStructure.IsNull() || myStructure->StructureManager() != aViewer->StructureManager())
  {
    if (!myStructure.IsNull())
      myStructure->Remove();
    myStructure = new Graphic3d_Structure(aViewer->StructureManager());
    myStructure->SetZLayer(Graphic3d_ZLayerId_Topmost);
    myToCompute = Standard_True;
  }
  myStructure->CStructure()->SetViewAffinity(theView.View()->Identification());
  myStructure->SetTransformPersistence(myTransformPers);
  if (myToCompute)
    compute();
  myStructure->Display();
}

void V3d_Trihedron::Erase()
{
  if (!myStructure.IsNull())
    myStructure->Erase();
}
