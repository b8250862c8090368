#include <OpenGl_FrameStatsPrs.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Gl.pxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>

#include <algorithm>
#include <cstdio>

namespace
{
  //! Alignment of a text placed in a corner: it grows into the view.
  void cornerAlignment(const quorvane::handle<Graphic3d_TransformPers>& theTrsf, Graphic3d_HorizontalTextAlignment& theAlignX,
                       Graphic3d_VerticalTextAlignment& theAlignY)
  {
    const Standard_Integer aCorner = theTrsf.IsNull() || !theTrsf->IsTrihedronOr2d() ? Aspect_TOTP_LEFT_UPPER
                                                                                    : Standard_Integer(theTrsf->Corner2d());
    theAlignX = (aCorner & Aspect_TOTP_LEFT) != 0 ? Graphic3d_HTA_LEFT : (aCorner & Aspect_TOTP_RIGHT) != 0 ? Graphic3d_HTA_RIGHT : Graphic3d_HTA_CENTER;
    theAlignY = (aCorner & Aspect_TOTP_TOP) != 0 ? Graphic3d_VTA_TOP : (aCorner & Aspect_TOTP_BOTTOM) != 0 ? Graphic3d_VTA_BOTTOM : Graphic3d_VTA_CENTER;
  }

  quorvane::handle<Graphic3d_Text> makeText(const TCollection_AsciiString& theText, Standard_ShortReal theHeight,
                                            const gp_Pnt& thePosition, Graphic3d_HorizontalTextAlignment theAlignX,
                                            Graphic3d_VerticalTextAlignment theAlignY)
  {
    quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(theHeight);
    aText->SetText(theText);
    aText->SetPosition(thePosition);
    aText->SetHorizontalAlignment(theAlignX);
    aText->SetVerticalAlignment(theAlignY);
    return aText;
  }

  //! Places a 2D persistence in the current world-view, model-world the identity.
  void applyPersistence(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const quorvane::handle<Graphic3d_TransformPers>& theTrsf,
                        const Graphic3d_Mat4& theWorldView)
  {
    const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
    Graphic3d_Mat4 aWorldView = theWorldView;
    if (!theTrsf.IsNull() && theWorkspace->View() != nullptr)
      theTrsf->Apply(theWorkspace->View()->Camera(), aCtx->ProjectionState.Current(), aWorldView, theWorkspace->Width(),
                     theWorkspace->Height());
    aCtx->WorldViewState.SetCurrent(aWorldView);
    aCtx->ModelWorldState.SetIdentity();
    aCtx->ApplyModelViewMatrix();
  }
}

OpenGl_FrameStatsPrs::OpenGl_FrameStatsPrs()
: myChartVertices(nullptr),
  myChartLinesVertices(nullptr),
  myToShowChart(Standard_False)
{
  quorvane::handle<Graphic3d_Aspects> aChartAspect = new Graphic3d_Aspects();
  aChartAspect->SetInteriorStyle(Aspect_IS_SOLID);
  aChartAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aChartAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_WHITE));
  myChartAspect.SetAspect(aChartAspect);
  myCountersText.Set2D(Standard_True);
  for (OpenGl_Text& aLabel : myChartLabels)
    aLabel.Set2D(Standard_True);
}

OpenGl_FrameStatsPrs::~OpenGl_FrameStatsPrs()
{
  // The chart arrays are freed by Release, with the context current.
  delete myChartVertices;
  delete myChartLinesVertices;
}

void OpenGl_FrameStatsPrs::SetTextAspect(const quorvane::handle<Graphic3d_AspectText3d>& theAspect)
{
  if (myTextAspect.Aspect() == theAspect)
    return;
  myTextAspect.SetAspect(theAspect);
}

void OpenGl_FrameStatsPrs::Update(const quorvane::handle<OpenGl_Workspace>& theWorkspace)
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const OpenGl_View* aView = theWorkspace->View();
  if (aCtx.IsNull() || aView == nullptr || aCtx->FrameStats().IsNull())
    return;

  const Graphic3d_RenderingParams& aParams = aView->RenderingParams();
  myCountersTrsf = aParams.StatsPosition;
  myChartTrsf = aParams.ChartPosition;
  if (!aParams.StatsTextAspect.IsNull())
    SetTextAspect(aParams.StatsTextAspect);
  const bool isNewText = myCountersText.Text().IsNull();
  if (!aCtx->FrameStats()->IsFrameUpdated(myStatsPrev) && !isNewText)
    return;

  Graphic3d_HorizontalTextAlignment anAlignX = Graphic3d_HTA_LEFT;
  Graphic3d_VerticalTextAlignment anAlignY = Graphic3d_VTA_TOP;
  cornerAlignment(myCountersTrsf, anAlignX, anAlignY);
  myCountersText.SetText(makeText(aCtx->FrameStats()->FormatStats(aParams.CollectedStats), Standard_ShortReal(aParams.StatsTextHeight),
                                  gp::Origin(), anAlignX, anAlignY));
  updateChart(theWorkspace);
}

void OpenGl_FrameStatsPrs::updateChart(const quorvane::handle<OpenGl_Workspace>& theWorkspace)
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const Graphic3d_RenderingParams& aParams = theWorkspace->View()->RenderingParams();
  const NCollection_Array1<Graphic3d_FrameStatsData>& aFrames = aCtx->FrameStats()->DataFrames();
  myToShowChart = aParams.StatsNbFrames > 1 && aParams.StatsMaxChartTime > 0.0f && aFrames.Length() > 1;
  if (!myToShowChart)
    return;

  // Size in pixels: the parameters', else a share of the view.
  const float aViewWidth = float(std::max(theWorkspace->Width(), 1)), aViewHeight = float(std::max(theWorkspace->Height(), 1));
  const float aWidth = aParams.ChartSize.x() > 0 ? float(aParams.ChartSize.x()) : std::min(std::max(0.5f * aViewWidth, 40.0f), 600.0f);
  const float aHeight = aParams.ChartSize.y() > 0 ? float(aParams.ChartSize.y()) : std::min(std::max(0.25f * aViewHeight, 30.0f), 200.0f);
  // The chart grows from its corner into the view.
  const Standard_Integer aCorner = myChartTrsf.IsNull() || !myChartTrsf->IsTrihedronOr2d() ? Aspect_TOTP_RIGHT_UPPER
                                                                                         : Standard_Integer(myChartTrsf->Corner2d());
  const float aLeft = (aCorner & Aspect_TOTP_RIGHT) != 0 ? -aWidth : (aCorner & Aspect_TOTP_LEFT) != 0 ? 0.0f : -0.5f * aWidth;
  const float aBottom = (aCorner & Aspect_TOTP_TOP) != 0 ? -aHeight : (aCorner & Aspect_TOTP_BOTTOM) != 0 ? 0.0f : -0.5f * aHeight;

  const Standard_Integer aNbFrames = aFrames.Length();
  const float aBarWidth = aWidth / float(aNbFrames);
  const float aMaxTime = aParams.StatsMaxChartTime;
  myChartArray = new Graphic3d_ArrayOfTriangles(aNbFrames * 6, 0, Graphic3d_ArrayFlags_VertexColor);
  for (Standard_Integer aBar = 0; aBar < aNbFrames; ++aBar)
  {
    // Oldest first: the frame after the last one is the oldest kept.
    const Standard_Integer anIndex = aFrames.Lower() + (aCtx->FrameStats()->LastDataFrameIndex() - aFrames.Lower() + 1 + aBar) % aNbFrames;
    const Standard_Real aTime = aFrames.Value(anIndex)[Graphic3d_FrameStatsTimer_ElapsedFrame];
    // At least a pixel: every frame kept shows.
    const float aBarHeight = std::max(aHeight * float(std::min(std::max(aTime / aMaxTime, 0.0), 1.0)), 1.0f);
    const Quantity_Color aColor = aTime <= 1.0 / 60.0 ? Quantity_Color(Quantity_NOC_GREEN)
                                : aTime <= 1.0 / 30.0 ? Quantity_Color(Quantity_NOC_YELLOW) : Quantity_Color(Quantity_NOC_RED);
    const float aX0 = aLeft + aBarWidth * float(aBar), aX1 = aX0 + aBarWidth;
    const gp_Pnt aCorners[6] = { gp_Pnt(aX0, aBottom, 0.0), gp_Pnt(aX1, aBottom, 0.0), gp_Pnt(aX1, aBottom + aBarHeight, 0.0),
                                 gp_Pnt(aX0, aBottom, 0.0), gp_Pnt(aX1, aBottom + aBarHeight, 0.0), gp_Pnt(aX0, aBottom + aBarHeight, 0.0) };
    for (const gp_Pnt& aPnt : aCorners)
      myChartArray->AddVertex(aPnt, aColor);
  }

  myChartLines = new Graphic3d_ArrayOfSegments(6);
  for (Standard_Integer aLine = 0; aLine < 3; ++aLine)
  {
    const float aY = aBottom + aHeight * float(aLine) * 0.5f;
    myChartLines->AddVertex(gp_Pnt(aLeft, aY, 0.0));
    myChartLines->AddVertex(gp_Pnt(aLeft + aWidth, aY, 0.0));
    // Labels outside the chart, towards the view's centre.
    const bool isRight = (aCorner & Aspect_TOTP_RIGHT) != 0;
    const gp_Pnt aLabelPos(isRight ? aLeft - 4.0 : aLeft + aWidth + 4.0, aY, 0.0);
    const Standard_Real aMs = 1000.0 * aMaxTime * aLine * 0.5;
    char aBuffer[32];
    std::snprintf(aBuffer, sizeof(aBuffer), "%g ms", aMs);
    myChartLabels[2 - aLine].SetText(makeText(aBuffer, Standard_ShortReal(std::max(aParams.StatsTextHeight * 3 / 4, 8)), aLabelPos,
                                              isRight ? Graphic3d_HTA_RIGHT : Graphic3d_HTA_LEFT, Graphic3d_VTA_CENTER));
  }

  if (myChartVertices == nullptr)
    myChartVertices = new OpenGl_PrimitiveArray(nullptr);
  if (myChartLinesVertices == nullptr)
    myChartLinesVertices = new OpenGl_PrimitiveArray(nullptr);
  myChartVertices->InitBuffers(aCtx, myChartArray->Type(), myChartArray->Indices(), myChartArray->Attributes(), myChartArray->Bounds());
  myChartLinesVertices->InitBuffers(aCtx, myChartLines->Type(), myChartLines->Indices(), myChartLines->Attributes(), myChartLines->Bounds());
}

void OpenGl_FrameStatsPrs::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const OpenGl_View* aView = theWorkspace->View();
  if (aCtx.IsNull() || aView == nullptr || myCountersText.Text().IsNull())
    return;

  const Graphic3d_RenderingParams& aParams = aView->RenderingParams();
  const Graphic3d_Mat4 aWorldView = aCtx->WorldViewState.Current();
  const Graphic3d_Mat4 aModelWorld = aCtx->ModelWorldState.Current();
  const GLboolean isDepthTest = glIsEnabled(GL_DEPTH_TEST);
  // Over everything drawn before.
  glDisable(GL_DEPTH_TEST);

  applyPersistence(theWorkspace, myCountersTrsf, aWorldView);
  myCountersText.Render(aCtx, myTextAspect, aParams.Resolution, aParams.FontHinting);

  if (myToShowChart && myChartVertices != nullptr && myChartLinesVertices != nullptr)
  {
    applyPersistence(theWorkspace, myChartTrsf, aWorldView);
    const OpenGl_Aspects* aPrevAspects = theWorkspace->SetAspects(&myChartAspect);
    theWorkspace->ApplyAspects();
    myChartVertices->Render(theWorkspace);
    myChartLinesVertices->Render(theWorkspace);
    theWorkspace->SetAspects(aPrevAspects);
    for (const OpenGl_Text& aLabel : myChartLabels)
      aLabel.Render(aCtx, myTextAspect, aParams.Resolution, aParams.FontHinting);
  }

  aCtx->WorldViewState.SetCurrent(aWorldView);
  aCtx->ModelWorldState.SetCurrent(aModelWorld);
  aCtx->ApplyModelViewMatrix();
  if (isDepthTest)
    glEnable(GL_DEPTH_TEST);
  theWorkspace->ResetAppliedAspect();
}

void OpenGl_FrameStatsPrs::Release(OpenGl_Context* theCtx)
{
  myCountersText.Release(theCtx);
  for (OpenGl_Text& aLabel : myChartLabels)
    aLabel.Release(theCtx);
  OpenGl_Element::Destroy(theCtx, myChartVertices);
  OpenGl_Element::Destroy(theCtx, myChartLinesVertices);
  myChartAspect.Release(theCtx);
  myTextAspect.Release(theCtx);
  myStatsPrev.Nullify();
}
