#include <OpenGl_Workspace.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_View.hxx>

namespace
{
  //! The aspect as the highlight shows it: the highlight colour (with its
  //! transparency) for faces, lines, markers and texts, or the style's own
  //! fill aspect for faces; no textures.
  quorvane::handle<Graphic3d_Aspects> highlightAspect(const Graphic3d_Aspects& theSource,
                                                      const Graphic3d_PresentationAttributes& theStyle)
  {
    quorvane::handle<Graphic3d_Aspects> anAspect = new Graphic3d_Aspects(theSource);
    const Quantity_ColorRGBA& aColor = theStyle.ColorRGBA();
    const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = theStyle.BasicFillAreaAspect();
    if (!aFill.IsNull())
    {
      anAspect->SetInteriorStyle(aFill->InteriorStyle());
      anAspect->SetInteriorColor(aFill->InteriorColorRGBA());
      anAspect->SetBackInteriorColor(aFill->BackInteriorColorRGBA());
      anAspect->SetFrontMaterial(aFill->FrontMaterial());
      anAspect->SetBackMaterial(aFill->BackMaterial());
      anAspect->SetDistinguish(aFill->Distinguish());
      anAspect->SetTextureSet(aFill->TextureSet());
      anAspect->SetTextureMapOn(aFill->ToMapTexture());
      anAspect->SetEdgeColor(aColor);
      return anAspect;
    }
    anAspect->SetInteriorColor(aColor);
    anAspect->SetBackInteriorColor(aColor);
    anAspect->SetEdgeColor(aColor);
    // the colour must show whatever the material: aspect materials take it
    Graphic3d_MaterialAspect aFront = theSource.FrontMaterial();
    Graphic3d_MaterialAspect aBack = theSource.BackMaterial();
    aFront.SetMaterialType(Graphic3d_MATERIAL_ASPECT);
    aBack.SetMaterialType(Graphic3d_MATERIAL_ASPECT);
    aFront.SetTransparency(0.0f);
    aBack.SetTransparency(0.0f);
    anAspect->SetFrontMaterial(aFront);
    anAspect->SetBackMaterial(aBack);
    anAspect->SetTextureMapOff();
    return anAspect;
  }
}

OpenGl_Workspace::OpenGl_Workspace(OpenGl_View* theView, const quorvane::handle<OpenGl_Context>& theContext)
: myView(theView),
  myGlContext(theContext),
  myAspectsSet(&myDefaultAspects),
  myAspectsApplied(nullptr),
  myHighlightSource(nullptr),
  myCurrentGroup(nullptr),
  myIsCapping(Standard_False),
  myRenderFilter(OpenGl_RenderFilter_Empty),
  myNbSkippedTranspElems(0),
  myUseZBuffer(Standard_True),
  myUseDepthWrite(Standard_True),
  myToAllowFaceCulling(Standard_True)
{
  // highlight boxes: unlit lines
  myAspectsHighlight.SetNoLighting();
}

OpenGl_Workspace::~OpenGl_Workspace() {}

void OpenGl_Workspace::SetFBO(const quorvane::handle<OpenGl_FrameBuffer>& theFbo)
{
  myFrameBuffer = theFbo;
}

Standard_Integer OpenGl_Workspace::Width() const
{
  return myView != nullptr ? myView->FrameWidth() : myGlContext->Viewport()[2];
}

Standard_Integer OpenGl_Workspace::Height() const
{
  return myView != nullptr ? myView->FrameHeight() : myGlContext->Viewport()[3];
}

Standard_Boolean OpenGl_Workspace::Activate()
{
  return !myGlContext.IsNull() && myGlContext->MakeCurrent();
}

const OpenGl_Aspects* OpenGl_Workspace::SetAspects(const OpenGl_Aspects* theAspect)
{
  const OpenGl_Aspects* aPrev = myAspectsSet;
  myAspectsSet = theAspect != nullptr ? theAspect : &myDefaultAspects;
  return aPrev;
}

void OpenGl_Workspace::ResetAppliedAspect()
{
  myAspectsApplied = nullptr;
  myHighlightApplied.Nullify();
}

const OpenGl_Aspects* OpenGl_Workspace::ApplyAspects(Standard_Boolean theToBindTextures)
{
  const OpenGl_Aspects* anAspects = myAspectsSet;
  if (!myHighlightStyle.IsNull() && myHighlightStyle->Method() == Aspect_TOHM_COLOR)
  {
    if (myHighlightSource != myAspectsSet || myHighlightBuilt != myHighlightStyle)
    {
      myHighlightScratch.SetAspect(highlightAspect(*myAspectsSet->Aspect(), *myHighlightStyle));
      myHighlightSource = myAspectsSet;
      myHighlightBuilt = myHighlightStyle;
      myAspectsApplied = nullptr;
    }
    anAspects = &myHighlightScratch;
  }
  if (anAspects == myAspectsApplied && myHighlightApplied == myHighlightStyle)
    return anAspects;

  const Graphic3d_Aspects& anAspect = *anAspects->Aspect();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = myGlContext->ShaderManager();
  aManager->UpdateMaterialStateTo(anAspect.FrontMaterial(), anAspect.BackMaterial(), anAspect.InteriorColorRGBA(),
                                  anAspect.BackInteriorColorRGBA(), anAspect.AlphaCutoff(), anAspect.Distinguish(),
                                  anAspect.ToMapTexture());

  // a layer with an offset of its own (pulled forward or pushed back) overrides the aspects'
  const Graphic3d_PolygonOffset aDefaultOffset;
  const Standard_Boolean isLayerOffset = myLayerOffset.Mode != aDefaultOffset.Mode || myLayerOffset.Factor != aDefaultOffset.Factor
                                      || myLayerOffset.Units != aDefaultOffset.Units;
  myGlContext->SetPolygonOffset(isLayerOffset ? myLayerOffset : anAspect.PolygonOffset());

  if (theToBindTextures)
  {
    const quorvane::handle<OpenGl_TextureSet>& anOwn = anAspects->TextureSet(myGlContext);
    const Standard_Boolean toUseEnv = anOwn.IsNull() && !myEnvTextures.IsNull()
                                   && anAspect.InteriorStyle() != Aspect_IS_EMPTY
                                   && anAspect.InteriorStyle() != Aspect_IS_HIDDENLINE;
    const quorvane::handle<OpenGl_TextureSet>& aTextures = toUseEnv ? myEnvTextures : anOwn;
    myGlContext->BindTextures(aTextures, quorvane::handle<OpenGl_ShaderProgram>());
    if (!aTextures.IsNull())
    {
      const quorvane::handle<OpenGl_Texture>& aFirst = aTextures->First();
      quorvane::handle<Graphic3d_TextureParams> aParams = toUseEnv ? myEnvParams : quorvane::handle<Graphic3d_TextureParams>();
      Standard_Boolean isTopDown = Standard_False;
      if (!aFirst.IsNull())
      {
        if (aParams.IsNull())
          aParams = aFirst->Sampler()->Parameters();
        // texture coordinates given with arrays address the rows as uploaded
        // (whoever fills the arrays knows the pictures' row order and flips
        // them, as the mesh presentations do); coordinates the driver
        // generates follow the picture's own order
        isTopDown = aFirst->IsTopDown() && (toUseEnv || aParams->GenMode() != Graphic3d_TOTM_MANUAL);
      }
      aManager->SetTextureState(aTextures->TextureSetBits(), aParams, isTopDown);
    }
    else
    {
      aManager->SetTextureState(0, quorvane::handle<Graphic3d_TextureParams>(), Standard_False);
    }
  }

  const quorvane::handle<OpenGl_Texture>& aHatch = anAspects->HatchTexture(myGlContext);
  aManager->SetHatchState(!aHatch.IsNull());
  if (!aHatch.IsNull())
  {
    glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Hatch);
    glBindTexture(GL_TEXTURE_2D, aHatch->TextureId());
    glBindSampler(OpenGl_Private::TextureUnit_Hatch, 0);
    glActiveTexture(GL_TEXTURE0);
  }

  myAspectsApplied = anAspects;
  myHighlightApplied = myHighlightStyle;
  return anAspects;
}

Standard_Boolean OpenGl_Workspace::IsTransparent(const OpenGl_Element* theElement) const
{
  if (theElement == nullptr || dynamic_cast<const OpenGl_Aspects*>(theElement) != nullptr)
    return Standard_False;
  const Graphic3d_Aspects& anAspect = *myAspectsSet->Aspect();
  if (!myHighlightStyle.IsNull() && myHighlightStyle->Method() == Aspect_TOHM_COLOR)
    return myHighlightStyle->Transparency() > 0.0f;

  const Graphic3d_AlphaMode aMode = anAspect.AlphaMode();
  if (aMode == Graphic3d_AlphaMode_Opaque || aMode == Graphic3d_AlphaMode_Mask)
    return Standard_False;
  if (aMode == Graphic3d_AlphaMode_Blend || aMode == Graphic3d_AlphaMode_MaskBlend)
    return Standard_True;
  if (theElement->IsFillDrawMode())
  {
    if (anAspect.InteriorColorRGBA().Alpha() < 1.0f || anAspect.FrontMaterial().Transparency() > 0.0f)
      return Standard_True;
    const quorvane::handle<OpenGl_TextureSet>& aTextures = myAspectsSet->TextureSet(myGlContext);
    return !aTextures.IsNull() && aTextures->HasAlpha();
  }
  return anAspect.ColorRGBA().Alpha() < 1.0f;
}

Standard_Boolean OpenGl_Workspace::ShouldRender(const OpenGl_Element* theElement, const OpenGl_Group*)
{
  if (theElement == nullptr)
    return Standard_False;
  // aspect elements always run: they set the state of what follows
  if (dynamic_cast<const OpenGl_Aspects*>(theElement) != nullptr)
    return Standard_True;
  if ((myRenderFilter & OpenGl_RenderFilter_FillModeOnly) != 0 && !theElement->IsFillDrawMode())
    return Standard_False;
  if ((myRenderFilter & (OpenGl_RenderFilter_OpaqueOnly | OpenGl_RenderFilter_TransparentOnly)) != 0)
  {
    const Standard_Boolean isTransparent = IsTransparent(theElement);
    if ((myRenderFilter & OpenGl_RenderFilter_OpaqueOnly) != 0 && isTransparent)
    {
      ++myNbSkippedTranspElems;
      return Standard_False;
    }
    if ((myRenderFilter & OpenGl_RenderFilter_TransparentOnly) != 0 && !isTransparent)
      return Standard_False;
  }
  return Standard_True;
}
