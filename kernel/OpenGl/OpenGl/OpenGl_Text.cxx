#include <OpenGl_Text.hxx>

#include <Graphic3d_CView.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Gl.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Font sizes of texts that scale with the view, chosen by their size on
  //! screen: few enough that zooming does not fill the context with atlases.
  const Standard_Integer THE_SCALED_SIZES[] = { 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128, 160, 192, 256 };

  //! Margin of the subtitle box around the text, in font pixels.
  const float THE_BOX_MARGIN = 2.0f;

  //! The font name of an aspect, "Courier" for the driver's default font.
  TCollection_AsciiString fontName(const OpenGl_Aspects& theAspect)
  {
    const quorvane::handle<Graphic3d_Aspects>& anAspect = theAspect.Aspect();
    if (anAspect.IsNull() || anAspect->TextFont().IsNull() || anAspect->TextFont()->String().IsEmpty())
      return "Courier";
    return anAspect->TextFont()->String();
  }

  Graphic3d_Mat4 translation(float theX, float theY, float theZ)
  {
    Graphic3d_Mat4 aMat;
    aMat.SetValue(0, 3, theX);
    aMat.SetValue(1, 3, theY);
    aMat.SetValue(2, 3, theZ);
    return aMat;
  }

  Graphic3d_Mat4 scaling(float theX, float theY, float theZ)
  {
    Graphic3d_Mat4 aMat;
    aMat.SetValue(0, 0, theX);
    aMat.SetValue(1, 1, theY);
    aMat.SetValue(2, 2, theZ);
    return aMat;
  }

  Graphic3d_Mat4 rotationZ(float theDegrees)
  {
    Graphic3d_Mat4 aMat;
    const float anAngle = theDegrees * float(M_PI / 180.0);
    const float aCos = std::cos(anAngle), aSin = std::sin(anAngle);
    aMat.SetValue(0, 0, aCos);
    aMat.SetValue(0, 1, -aSin);
    aMat.SetValue(1, 0, aSin);
    aMat.SetValue(1, 1, aCos);
    return aMat;
  }

  //! Glyph quads per block of a page: few enough blocks that testing them
  //! costs nothing beside drawing, small enough that a long line off the
  //! viewport is skipped almost whole.
  const size_t THE_GLYPHS_PER_BLOCK = 64;

  //! Whether a rectangle of the plane z = 0, mapped by theMvp into clip
  //! space, lies wholly beyond one side of the viewport by more than the
  //! margins (in normalised device units). The clip half-spaces are linear
  //! in homogeneous coordinates, so the test holds for any projective
  //! transform, perspective and rotation included. Depth is not tested (a
  //! depth clamp would draw what the near and far planes cut off); NaNs
  //! count as visible.
  bool isOutsideViewport(const Graphic3d_Mat4& theMvp, const Font_Rect& theBox, float theMarginX, float theMarginY)
  {
    const Graphic3d_Vec4 aColX = theMvp.GetColumn(0), aColY = theMvp.GetColumn(1), aColW = theMvp.GetColumn(3);
    const Graphic3d_Vec4 aCorners[4] = { aColX * theBox.Left + aColY * theBox.Bottom + aColW,
                                         aColX * theBox.Right + aColY * theBox.Bottom + aColW,
                                         aColX * theBox.Right + aColY * theBox.Top + aColW,
                                         aColX * theBox.Left + aColY * theBox.Top + aColW };
    bool isRight = true, isLeft = true, isAbove = true, isBelow = true;
    for (const Graphic3d_Vec4& aCorner : aCorners)
    {
      const float aW = aCorner.w(), aMarginX = theMarginX * std::abs(aW), aMarginY = theMarginY * std::abs(aW);
      isRight = isRight && aCorner.x() - aW > aMarginX;
      isLeft = isLeft && -aCorner.x() - aW > aMarginX;
      isAbove = isAbove && aCorner.y() - aW > aMarginY;
      isBelow = isBelow && -aCorner.y() - aW > aMarginY;
    }
    return isRight || isLeft || isAbove || isBelow;
  }

  //! Saves the GL state a text changes and puts it back.
  struct SavedState
  {
    GLboolean IsBlend = GL_FALSE, IsDepthTest = GL_FALSE, DepthMask = GL_TRUE;
    GLint BlendSrcRgb = GL_ONE, BlendDstRgb = GL_ZERO, BlendSrcAlpha = GL_ONE, BlendDstAlpha = GL_ZERO;
    Graphic3d_Mat4 WorldView, ModelWorld;

    explicit SavedState(const quorvane::handle<OpenGl_Context>& theCtx)
    {
      IsBlend = glIsEnabled(GL_BLEND);
      IsDepthTest = glIsEnabled(GL_DEPTH_TEST);
      glGetBooleanv(GL_DEPTH_WRITEMASK, &DepthMask);
      glGetIntegerv(GL_BLEND_SRC_RGB, &BlendSrcRgb);
      glGetIntegerv(GL_BLEND_DST_RGB, &BlendDstRgb);
      glGetIntegerv(GL_BLEND_SRC_ALPHA, &BlendSrcAlpha);
      glGetIntegerv(GL_BLEND_DST_ALPHA, &BlendDstAlpha);
      WorldView = theCtx->WorldViewState.Current();
      ModelWorld = theCtx->ModelWorldState.Current();
    }

    void Restore(const quorvane::handle<OpenGl_Context>& theCtx) const
    {
      IsBlend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      IsDepthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
      glDepthMask(DepthMask);
      glBlendFuncSeparate(GLenum(BlendSrcRgb), GLenum(BlendDstRgb), GLenum(BlendSrcAlpha), GLenum(BlendDstAlpha));
      theCtx->WorldViewState.SetCurrent(WorldView);
      theCtx->ModelWorldState.SetCurrent(ModelWorld);
      theCtx->ApplyModelViewMatrix();
    }
  };
}

OpenGl_Text::OpenGl_Text(const quorvane::handle<Graphic3d_Text>& theTextParams)
: myText(theTextParams),
  myScaleHeight(1.0f),
  myNbGlyphs(0),
  myToRebuild(Standard_True),
  myIsReported(Standard_False),
  myIs2d(Standard_False)
{
}

OpenGl_Text::~OpenGl_Text()
{
  // GL buffers are freed by Release with the context current; here they are only forgotten.
  releaseVbos(nullptr);
}

void OpenGl_Text::SetText(const quorvane::handle<Graphic3d_Text>& theTextParams)
{
  myText = theTextParams;
  myToRebuild = Standard_True;
}

void OpenGl_Text::Reset(const quorvane::handle<OpenGl_Context>& theCtx)
{
  releaseVbos(theCtx.get());
  myFont.Nullify();
  myBndBox = Font_Rect();
  myToRebuild = Standard_True;
}

void OpenGl_Text::releaseVbos(OpenGl_Context* theCtx) const
{
  for (NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>>::Iterator anIter(myVertsVbo); anIter.More(); anIter.Next())
    anIter.ChangeValue()->Release(theCtx);
  for (NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>>::Iterator anIter(myTCrdsVbo); anIter.More(); anIter.Next())
    anIter.ChangeValue()->Release(theCtx);
  if (!myBndVertsVbo.IsNull())
    myBndVertsVbo->Release(theCtx);
  myVertsVbo.Clear();
  myTCrdsVbo.Clear();
  myTextures.Clear();
  myBlocks.clear();
  myBndVertsVbo.Nullify();
  myNbGlyphs = 0;
}

void OpenGl_Text::Release(OpenGl_Context* theContext)
{
  releaseVbos(theContext);
  // The atlas is the context's: it stays there for the other texts.
  myFont.Nullify();
  myToRebuild = Standard_True;
}

void OpenGl_Text::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean) const
{
  ++theStats[Graphic3d_FrameStatsCounter_NbElemsTextNotCulled];
}

Standard_Size OpenGl_Text::EstimatedDataSize() const
{
  Standard_Size aSize = 0;
  for (NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>>::Iterator anIter(myVertsVbo); anIter.More(); anIter.Next())
    aSize += anIter.Value()->EstimatedDataSize();
  for (NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>>::Iterator anIter(myTCrdsVbo); anIter.More(); anIter.Next())
    aSize += anIter.Value()->EstimatedDataSize();
  if (!myBndVertsVbo.IsNull())
    aSize += myBndVertsVbo->EstimatedDataSize();
  return aSize;
}

TCollection_AsciiString OpenGl_Text::FontKey(const OpenGl_Aspects& theAspect, Standard_Integer theHeight,
                                             unsigned int theResolution, Font_Hinting theFontHinting)
{
  const Font_FontAspect anAspect = theAspect.Aspect().IsNull() ? Font_FontAspect_Regular : theAspect.Aspect()->TextFontAspect();
  TCollection_AsciiString aName = fontName(theAspect);
  aName.LowerCase();
  return aName + ":" + Standard_Integer(anAspect) + ":" + theHeight + ":" + Standard_Integer(theResolution) + ":"
       + Standard_Integer(theFontHinting);
}

quorvane::handle<OpenGl_Font> OpenGl_Text::FindFont(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theAspect,
                                                    Standard_Integer theHeight, unsigned int theResolution,
                                                    Font_Hinting theFontHinting, const TCollection_AsciiString& theKey)
{
  quorvane::handle<OpenGl_Font> aFont;
  if (theCtx.IsNull() || theHeight <= 0 || theCtx->GetResource(theKey, aFont))
    return aFont;

  const Font_FontAspect anAspect = theAspect.Aspect().IsNull() ? Font_FontAspect_Regular : theAspect.Aspect()->TextFontAspect();
  Font_FTFontParams aParams(unsigned(theHeight), theResolution);
  aParams.FontHinting = theFontHinting;
  quorvane::handle<Font_FTFont> aFtFont = new Font_FTFont();
  if (!aFtFont->FindAndInit(fontName(theAspect), anAspect, aParams, Font_StrictLevel_Any))
    aFtFont.Nullify();
  // Kept even when it failed, so that the font is not looked for again each frame.
  aFont = new OpenGl_Font(aFtFont, theKey);
  aFont->Init(theCtx);
  theCtx->ShareResource(theKey, aFont);
  return aFont;
}

void OpenGl_Text::StringSize(const quorvane::handle<OpenGl_Context>& theCtx, const NCollection_Utf8String& theText,
                             const OpenGl_Aspects& theTextAspect, Standard_ShortReal theHeight, unsigned int theResolution,
                             Font_Hinting theFontHinting, Standard_ShortReal& theWidth, Standard_ShortReal& theAscent,
                             Standard_ShortReal& theDescent)
{
  theWidth = theAscent = theDescent = 0.0f;
  if (!(theHeight > 0.0f) || theResolution == 0)
    return;
  // The font of the drawn text, in the units of theHeight.
  const Standard_Integer aMaxPoints = std::max(1, Standard_Integer(THE_MAX_FONT_PIXELS * 72 / theResolution));
  const Standard_Integer aPoints = std::min(aMaxPoints, std::max(1, Standard_Integer(std::lround(theHeight))));
  const TCollection_AsciiString aKey = FontKey(theTextAspect, aPoints, theResolution, theFontHinting);
  const quorvane::handle<OpenGl_Font> aFont = FindFont(theCtx, theTextAspect, aPoints, theResolution, theFontHinting, aKey);
  if (aFont.IsNull() || aFont->FTFont().IsNull() || !aFont->FTFont()->IsValid())
    return;
  const float aScale = theHeight / (float(aPoints) * float(theResolution) / 72.0f);
  Font_TextFormatter aFormatter;
  aFormatter.Append(theText, *aFont->FTFont());
  aFormatter.Format();
  theWidth = aFormatter.ResultWidth() * aScale;
  theAscent = (aFont->FTFont()->Ascender() + float(std::max(aFormatter.LinesNumber() - 1, 0)) * aFormatter.LineSpacing()) * aScale;
  theDescent = -aFont->FTFont()->Descender() * aScale;
}

Standard_Boolean OpenGl_Text::isScaled(const OpenGl_Aspects& theTextAspect) const
{
  if (myIs2d)
    return Standard_False;
  return myText->HasPlane() || (!theTextAspect.Aspect().IsNull() && theTextAspect.Aspect()->IsTextZoomable());
}

Graphic3d_Vec3 OpenGl_Text::anchor() const
{
  // With or without an own anchor the text sits at its position in the
  // frame of its structure, persistence included: several texts of one
  // persistent structure (the pieces of a label) keep their own places.
  const gp_Pnt& aPnt = myText->Position();
  return Graphic3d_Vec3(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z()));
}

Standard_Boolean OpenGl_Text::updateFont(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                                         unsigned int theResolution, Font_Hinting theFontHinting) const
{
  float aHeight = myText->Height();
  if (!(aHeight > 0.0f) || !std::isfinite(aHeight))
    aHeight = 16.0f;
  const unsigned int aResolution = theResolution > 0 ? theResolution : 72u;

  Standard_Integer aPoints = 0;
  unsigned int aFontResolution = aResolution;
  if (isScaled(theTextAspect))
  {
    // The size the text has on screen at its anchor picks the font.
    const Graphic3d_Mat4 aModelView = theCtx->WorldViewState.Current() * theCtx->ModelWorldState.Current();
    const Graphic3d_Vec3 anAnchor = anchor();
    const Graphic3d_Vec4 anEye = aModelView * Graphic3d_Vec4(anAnchor, 1.0f);
    const Graphic3d_Vec4 aClip = theCtx->ProjectionState.Current() * anEye;
    const float aModelScale = aModelView.GetColumn(1).xyz().Modulus();
    const float aViewportHeight = float(std::max(theCtx->Viewport()[3], 1));
    const float aW = std::abs(aClip.w()) > 1e-30f ? std::abs(aClip.w()) : 1.0f;
    const float anOnScreen = aHeight * aModelScale * 0.5f * aViewportHeight * std::abs(theCtx->ProjectionState.Current().GetValue(1, 1)) / aW;
    aPoints = THE_SCALED_SIZES[0];
    for (Standard_Integer aSize : THE_SCALED_SIZES)
    {
      if (std::isfinite(anOnScreen) && float(aSize) <= anOnScreen * 1.1f)
        aPoints = aSize;
    }
    aFontResolution = 72u;
    myScaleHeight = aHeight / float(aPoints);
  }
  else
  {
    const Standard_Integer aMaxPoints = std::max(1, Standard_Integer(THE_MAX_FONT_PIXELS * 72 / aResolution));
    aPoints = std::min(aMaxPoints, std::max(1, Standard_Integer(std::lround(aHeight))));
    // Pixel texts keep whole pixels: a height of 12.4 draws the font of 12.
    myScaleHeight = aPoints == aMaxPoints ? aHeight / float(aPoints) : 1.0f;
  }

  const TCollection_AsciiString aKey = FontKey(theTextAspect, aPoints, aFontResolution, theFontHinting);
  if (myFont.IsNull() || !myFont->ResourceKey().IsEqual(aKey))
  {
    myFont = FindFont(theCtx, theTextAspect, aPoints, aFontResolution, theFontHinting, aKey);
    myToRebuild = Standard_True;
  }
  return !myFont.IsNull() && myFont->IsValid();
}

void OpenGl_Text::buildVertexBuffers(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  releaseVbos(theCtx.get());
  myToRebuild = Standard_False;
  myBndBox = Font_Rect();

  Font_TextFormatter aFormatter;
  aFormatter.SetupAlignment(myText->HorizontalAlignment(), myText->VerticalAlignment());
  aFormatter.Append(NCollection_Utf8String(myText->Text().ToCString()), *myFont->FTFont());
  aFormatter.Format();
  aFormatter.BndBox(myBndBox);

  // Two triangles per glyph, grouped by atlas page.
  std::vector<std::vector<Graphic3d_Vec2>> aVerts, aTexels;
  Standard_Boolean isAtlasFull = Standard_False;
  for (Font_TextFormatter::Iterator anIter(aFormatter, Font_TextFormatter::Iterator::IterationFilter_ExcludeInvisible);
       anIter.More(); anIter.Next())
  {
    OpenGl_Font::Tile aTile;
    if (!myFont->RenderGlyph(theCtx, anIter.Symbol(), aTile))
    {
      isAtlasFull = Standard_True;
      continue;
    }
    if (aTile.px.Width() <= 0.0f || aTile.px.Height() <= 0.0f)
      continue;
    Standard_Integer aPage = 0;
    for (; aPage < myTextures.Length() && myTextures.Value(aPage) != aTile.texture; ++aPage) {}
    if (aPage == myTextures.Length())
    {
      myTextures.Append(aTile.texture);
      aVerts.emplace_back();
      aTexels.emplace_back();
    }
    // Whole pixels keep glyph texels on the pixel grid.
    const Graphic3d_Vec2& aPen = aFormatter.BottomLeft(anIter.SymbolPosition());
    const float aLeft = std::round(aPen.x()) + aTile.px.Left, aRight = std::round(aPen.x()) + aTile.px.Right;
    const float aTop = std::round(aPen.y()) + aTile.px.Top, aBottom = std::round(aPen.y()) + aTile.px.Bottom;
    const Graphic3d_Vec2 aQuad[6] = { { aLeft, aBottom }, { aRight, aBottom }, { aRight, aTop },
                                      { aLeft, aBottom }, { aRight, aTop }, { aLeft, aTop } };
    const Graphic3d_Vec2 aUv[6] = { { aTile.uv.Left, aTile.uv.Bottom }, { aTile.uv.Right, aTile.uv.Bottom }, { aTile.uv.Right, aTile.uv.Top },
                                    { aTile.uv.Left, aTile.uv.Bottom }, { aTile.uv.Right, aTile.uv.Top }, { aTile.uv.Left, aTile.uv.Top } };
    aVerts[size_t(aPage)].insert(aVerts[size_t(aPage)].end(), aQuad, aQuad + 6);
    aTexels[size_t(aPage)].insert(aTexels[size_t(aPage)].end(), aUv, aUv + 6);
    ++myNbGlyphs;
  }
  if (isAtlasFull && !myIsReported)
  {
    myIsReported = Standard_True;
    theCtx->PushMessage(Message_Warning, "OpenGl_Text, warning: glyphs of a text do not fit the font atlas and are not drawn");
  }

  for (size_t aPage = 0; aPage < aVerts.size(); ++aPage)
  {
    quorvane::handle<OpenGl_VertexBuffer> aVbo = new OpenGl_VertexBuffer();
    quorvane::handle<OpenGl_VertexBuffer> aTcrd = new OpenGl_VertexBuffer();
    if (!aVbo->Init(theCtx, 2, GLsizei(aVerts[aPage].size()), aVerts[aPage].data(), GL_FLOAT)
     || !aTcrd->Init(theCtx, 2, GLsizei(aTexels[aPage].size()), aTexels[aPage].data(), GL_FLOAT))
    {
      aVbo->Release(theCtx.get());
      aTcrd->Release(theCtx.get());
      releaseVbos(theCtx.get());
      if (!myIsReported)
      {
        myIsReported = Standard_True;
        theCtx->PushMessage(Message_Fail, "OpenGl_Text, error: the buffers of a text cannot be allocated; it is not drawn");
      }
      return;
    }
    myVertsVbo.Append(aVbo);
    myTCrdsVbo.Append(aTcrd);

    // The page's quads in blocks, each with the box of its vertices.
    const std::vector<Graphic3d_Vec2>& aPageVerts = aVerts[aPage];
    std::vector<GlyphBlock> aBlocks;
    const size_t aBlockVerts = THE_GLYPHS_PER_BLOCK * 6;
    for (size_t aFirst = 0; aFirst < aPageVerts.size(); aFirst += aBlockVerts)
    {
      const size_t aLast = std::min(aPageVerts.size(), aFirst + aBlockVerts);
      GlyphBlock aBlock;
      aBlock.First = GLint(aFirst);
      aBlock.Count = GLsizei(aLast - aFirst);
      aBlock.Box.Left = aBlock.Box.Right = aPageVerts[aFirst].x();
      aBlock.Box.Bottom = aBlock.Box.Top = aPageVerts[aFirst].y();
      for (size_t aVert = aFirst + 1; aVert < aLast; ++aVert)
      {
        aBlock.Box.Left = std::min(aBlock.Box.Left, aPageVerts[aVert].x());
        aBlock.Box.Right = std::max(aBlock.Box.Right, aPageVerts[aVert].x());
        aBlock.Box.Bottom = std::min(aBlock.Box.Bottom, aPageVerts[aVert].y());
        aBlock.Box.Top = std::max(aBlock.Box.Top, aPageVerts[aVert].y());
      }
      aBlocks.push_back(aBlock);
    }
    myBlocks.push_back(std::move(aBlocks));
  }

  if (aFormatter.SymbolsNumber() > 0)
  {
    const float aLeft = myBndBox.Left - THE_BOX_MARGIN, aRight = myBndBox.Right + THE_BOX_MARGIN;
    const float aTop = myBndBox.Top + THE_BOX_MARGIN, aBottom = myBndBox.Bottom - THE_BOX_MARGIN;
    const Graphic3d_Vec2 aQuad[6] = { { aLeft, aBottom }, { aRight, aBottom }, { aRight, aTop },
                                      { aLeft, aBottom }, { aRight, aTop }, { aLeft, aTop } };
    myBndVertsVbo = new OpenGl_VertexBuffer();
    if (!myBndVertsVbo->Init(theCtx, 2, 6, aQuad, GL_FLOAT))
    {
      myBndVertsVbo->Release(theCtx.get());
      myBndVertsVbo.Nullify();
    }
  }
}

Standard_Boolean OpenGl_Text::computeMatrix(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect) const
{
  const Graphic3d_Mat4 aModelView = theCtx->WorldViewState.Current() * theCtx->ModelWorldState.Current();
  const Graphic3d_Mat4& aProj = theCtx->ProjectionState.Current();
  const float anAngle = theTextAspect.Aspect().IsNull() ? 0.0f : theTextAspect.Aspect()->TextAngle();
  const Graphic3d_Mat4 aRotation = rotationZ(anAngle);
  const Graphic3d_Vec3 anAnchor = anchor();
  const float aScale = myScaleHeight;

  if (myIs2d)
  {
    // Model units are pixels already.
    myModelView = aModelView * translation(anAnchor.x(), anAnchor.y(), anAnchor.z()) * scaling(aScale, aScale, 1.0f) * aRotation;
    return Standard_True;
  }

  const Graphic3d_Vec4 anEye = aModelView * Graphic3d_Vec4(anAnchor, 1.0f);
  const Graphic3d_Vec4 aClip = aProj * anEye;
  myWinXYZ = Graphic3d_Vec3d(0.0, 0.0, 0.0);
  if (myText->HasPlane())
  {
    const gp_Ax2& anOrient = myText->Orientation();
    const gp_Dir& aX = anOrient.XDirection();
    const gp_Dir& aY = anOrient.YDirection();
    const gp_Dir& aN = anOrient.Direction();
    Graphic3d_Mat4 aPlane;
    aPlane.SetColumn(0, Graphic3d_Vec4(float(aX.X()), float(aX.Y()), float(aX.Z()), 0.0f));
    aPlane.SetColumn(1, Graphic3d_Vec4(float(aY.X()), float(aY.Y()), float(aY.Z()), 0.0f));
    aPlane.SetColumn(2, Graphic3d_Vec4(float(aN.X()), float(aN.Y()), float(aN.Z()), 0.0f));
    aPlane.SetColumn(3, Graphic3d_Vec4(anAnchor, 1.0f));
    Graphic3d_Mat4 aText = aModelView * aPlane * scaling(aScale, aScale, aScale) * aRotation;
    // Seen from behind or upside down, the text is mirrored within its box so that it reads left to right.
    const bool toFlipX = aText.GetColumn(0).x() < 0.0f;
    const bool toFlipY = aText.GetColumn(1).y() < 0.0f;
    if (toFlipX || toFlipY)
    {
      const float aCenterX = 0.5f * (myBndBox.Left + myBndBox.Right), aCenterY = 0.5f * (myBndBox.Bottom + myBndBox.Top);
      aText = aText * translation(toFlipX ? 2.0f * aCenterX : 0.0f, toFlipY ? 2.0f * aCenterY : 0.0f, 0.0f)
                    * scaling(toFlipX ? -1.0f : 1.0f, toFlipY ? -1.0f : 1.0f, 1.0f);
    }
    myModelView = aText;
    return Standard_True;
  }

  if (isScaled(theTextAspect))
  {
    // Facing the screen, sized in model units.
    const float aModelScale = aModelView.GetColumn(1).xyz().Modulus();
    const float aSize = aScale * aModelScale;
    myModelView = translation(anEye.x(), anEye.y(), anEye.z()) * scaling(aSize, aSize, aSize) * aRotation;
    return Standard_True;
  }

  // Facing the screen at a size in pixels: one font pixel is one pixel of the viewport at the anchor's depth.
  const float aW = aClip.w();
  if (!(aW > 0.0f) || !std::isfinite(aW))
    return Standard_False; // behind the eye
  const Standard_Integer* aViewport = theCtx->Viewport();
  const float aWidth = float(std::max(aViewport[2], 1)), aHeight = float(std::max(aViewport[3], 1));
  const float aP00 = aProj.GetValue(0, 0), aP11 = aProj.GetValue(1, 1);
  if (aP00 == 0.0f || aP11 == 0.0f)
    return Standard_False;
  const float aPixelX = 2.0f * aW / (aWidth * aP00), aPixelY = 2.0f * aW / (aHeight * aP11);
  const float aWinX = (aClip.x() / aW * 0.5f + 0.5f) * aWidth, aWinY = (aClip.y() / aW * 0.5f + 0.5f) * aHeight;
  myWinXYZ = Graphic3d_Vec3d(aWinX, aWinY, aClip.z() / aW * 0.5 + 0.5);
  // The anchor on a whole pixel, so that glyphs are not resampled.
  const float anEyeX = anEye.x() + (std::round(aWinX) - aWinX) * aPixelX;
  const float anEyeY = anEye.y() + (std::round(aWinY) - aWinY) * aPixelY;
  myModelView = translation(anEyeX, anEyeY, anEye.z()) * scaling(aPixelX * aScale, aPixelY * aScale, 1.0f) * aRotation;
  return Standard_True;
}

void OpenGl_Text::setupMatrix(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects&,
                              const Graphic3d_Vec3& theDVec) const
{
  theCtx->ModelWorldState.SetIdentity();
  theCtx->WorldViewState.SetCurrent(myModelView * translation(theDVec.x(), theDVec.y(), theDVec.z()));
  theCtx->ApplyModelViewMatrix();
}

void OpenGl_Text::drawText(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects&) const
{
  // Blocks of glyphs wholly outside the viewport are skipped, so that a long
  // text costs what its visible part costs; the margin of two pixels keeps
  // every block the rasteriser could touch. The matrices are those the
  // font program draws with.
  const Graphic3d_Mat4 aMvp = theCtx->ProjectionState.Current() * theCtx->WorldViewState.Current()
                            * theCtx->ModelWorldState.Current();
  const Standard_Integer* aViewport = theCtx->Viewport();
  const float aMarginX = 4.0f / float(std::max(aViewport[2], 1)), aMarginY = 4.0f / float(std::max(aViewport[3], 1));
  for (Standard_Integer aPage = 0; aPage < myVertsVbo.Length(); ++aPage)
  {
    // The page's texture object, for its sampler.
    quorvane::handle<OpenGl_Texture> aTexture;
    for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator anIter(myFont->Textures()); anIter.More(); anIter.Next())
    {
      if (anIter.Value()->TextureId() == myTextures.Value(aPage))
        aTexture = anIter.Value();
    }
    if (aTexture.IsNull())
      continue;
    aTexture->Bind(theCtx, Graphic3d_TextureUnit_0);
    const quorvane::handle<OpenGl_VertexBuffer>& aVerts = myVertsVbo.Value(aPage);
    const quorvane::handle<OpenGl_VertexBuffer>& aTexels = myTCrdsVbo.Value(aPage);
    aVerts->BindVertexAttrib(theCtx, Graphic3d_TOA_POS);
    aTexels->BindVertexAttrib(theCtx, Graphic3d_TOA_UV);
    const std::vector<GlyphBlock>& aBlocks = myBlocks[size_t(aPage)];
    // Consecutive visible blocks are drawn by one call, in buffer order.
    GLint aRunFirst = 0;
    GLsizei aRunCount = 0;
    for (const GlyphBlock& aBlock : aBlocks)
    {
      if (isOutsideViewport(aMvp, aBlock.Box, aMarginX, aMarginY))
        continue;
      if (aRunCount > 0 && aRunFirst + aRunCount == aBlock.First)
      {
        aRunCount += aBlock.Count;
        continue;
      }
      if (aRunCount > 0)
        glDrawArrays(GL_TRIANGLES, aRunFirst, aRunCount);
      aRunFirst = aBlock.First;
      aRunCount = aBlock.Count;
    }
    if (aRunCount > 0)
      glDrawArrays(GL_TRIANGLES, aRunFirst, aRunCount);
    aTexels->UnbindVertexAttrib(theCtx, Graphic3d_TOA_UV);
    aVerts->UnbindVertexAttrib(theCtx, Graphic3d_TOA_POS);
    aTexture->Unbind(theCtx, Graphic3d_TextureUnit_0);
  }
}

void OpenGl_Text::drawRect(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                           const Graphic3d_Vec4& theColorSubs) const
{
  if (myBndVertsVbo.IsNull()
   || !theCtx->ShaderManager()->BindFaceProgram(quorvane::handle<OpenGl_TextureSet>(), Graphic3d_TOSM_UNLIT,
                                                 Graphic3d_AlphaMode_Blend, Standard_False, Standard_False, Standard_False))
    return;
  // Unlit faces take the interior colour of the material state.
  const Quantity_ColorRGBA aColor(theColorSubs);
  const Graphic3d_MaterialAspect aMaterial;
  theCtx->ShaderManager()->UpdateMaterialStateTo(aMaterial, aMaterial, aColor, aColor, 0.5f, Standard_False, Standard_False);
  theCtx->ApplyProjectionMatrix();
  setupMatrix(theCtx, theTextAspect, Graphic3d_Vec3(0.0f));
  myBndVertsVbo->BindVertexAttrib(theCtx, Graphic3d_TOA_POS);
  glDrawArrays(GL_TRIANGLES, 0, myBndVertsVbo->GetElemsNb());
  myBndVertsVbo->UnbindVertexAttrib(theCtx, Graphic3d_TOA_POS);
}

void OpenGl_Text::render(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                         unsigned int theResolution, Font_Hinting theFontHinting, const Graphic3d_Vec4* theHighlightColor,
                         const Graphic3d_Vec4* theBackground) const
{
  if (myText.IsNull() || myText->Text().IsEmpty() || theCtx.IsNull() || !theCtx->IsValid())
    return;
  if (!updateFont(theCtx, theTextAspect, theResolution, theFontHinting))
    return;
  if (myToRebuild)
    buildVertexBuffers(theCtx);
  if (myVertsVbo.IsEmpty() || !computeMatrix(theCtx, theTextAspect))
    return;

  const quorvane::handle<Graphic3d_Aspects>& anAspect = theTextAspect.Aspect();
  const Graphic3d_Vec4 aColor = theHighlightColor != nullptr ? *theHighlightColor
                              : anAspect.IsNull() ? Graphic3d_Vec4(1.0f) : Graphic3d_Vec4(anAspect->ColorRGBA());
  const Graphic3d_Vec4 aSubColor = anAspect.IsNull() ? Graphic3d_Vec4(0.0f, 0.0f, 0.0f, 1.0f) : Graphic3d_Vec4(anAspect->ColorSubTitleRGBA());
  const Aspect_TypeOfDisplayText aDisplay = anAspect.IsNull() ? Aspect_TODT_NORMAL : anAspect->TextDisplayType();
  const bool isAnnotation = !anAspect.IsNull() && anAspect->TextStyle() == Aspect_TOST_ANNOTATION;

  const SavedState aSaved(theCtx);
  const quorvane::handle<OpenGl_ShaderProgram> aPrevProgram = theCtx->ActiveProgram();
  const quorvane::handle<OpenGl_TextureSet> aPrevTextures = theCtx->BindTextures(quorvane::handle<OpenGl_TextureSet>(),
                                                                                 quorvane::handle<OpenGl_ShaderProgram>());
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Glyph quads are mostly transparent: they must not hide what is drawn after them.
  glDepthMask(GL_FALSE);
  if (isAnnotation)
    glDisable(GL_DEPTH_TEST);
  theCtx->SetCullBackFaces(Standard_False);

  if (aDisplay == Aspect_TODT_SUBTITLE)
    drawRect(theCtx, theTextAspect, aSubColor);
  else if (aDisplay == Aspect_TODT_DIMENSION)
    drawRect(theCtx, theTextAspect, theBackground != nullptr ? *theBackground : aSubColor);

  if (theCtx->ShaderManager()->BindFontProgram())
  {
    theCtx->ApplyProjectionMatrix();
    if (aDisplay == Aspect_TODT_DEKALE)
    {
      theCtx->SetColor4fv(aSubColor);
      setupMatrix(theCtx, theTextAspect, Graphic3d_Vec3(1.0f, 1.0f, 0.0f));
      drawText(theCtx, theTextAspect);
      setupMatrix(theCtx, theTextAspect, Graphic3d_Vec3(-1.0f, -1.0f, 0.0f));
      drawText(theCtx, theTextAspect);
    }
    else if (aDisplay == Aspect_TODT_SHADOW)
    {
      theCtx->SetColor4fv(aSubColor);
      setupMatrix(theCtx, theTextAspect, Graphic3d_Vec3(1.0f, -1.0f, 0.0f));
      drawText(theCtx, theTextAspect);
    }
    theCtx->SetColor4fv(aColor);
    setupMatrix(theCtx, theTextAspect, Graphic3d_Vec3(0.0f));
    drawText(theCtx, theTextAspect);
  }
  else if (!myIsReported)
  {
    myIsReported = Standard_True;
    theCtx->PushMessage(Message_Fail, "OpenGl_Text, error: the text program is not available; texts are not drawn");
  }

  aSaved.Restore(theCtx);
  theCtx->BindTextures(aPrevTextures, aPrevProgram);
  theCtx->BindProgram(aPrevProgram);
}

void OpenGl_Text::Render(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                         unsigned int theResolution, Font_Hinting theFontHinting) const
{
  render(theCtx, theTextAspect, theResolution, theFontHinting, nullptr, nullptr);
}

void OpenGl_Text::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const OpenGl_Aspects* anAspects = theWorkspace->Aspects() != nullptr ? theWorkspace->Aspects() : &theWorkspace->DefaultAspects();
  unsigned int aResolution = Graphic3d_RenderingParams::THE_DEFAULT_RESOLUTION;
  Font_Hinting aHinting = Font_Hinting_Off;
  Graphic3d_Vec4 aBackground(0.0f, 0.0f, 0.0f, 1.0f);
  if (const OpenGl_View* aView = theWorkspace->View())
  {
    // glyphs sized in pixels of the picture: the frame at a render scale has more of them
    aResolution = unsigned(aView->RenderingParams().Resolution * aView->FrameScale() + 0.5);
    aHinting = aView->RenderingParams().FontHinting;
    aBackground = Graphic3d_Vec4(aView->Background().Color().Rgb(), 1.0f);
  }
  Graphic3d_Vec4 aHighlight;
  const Graphic3d_Vec4* aHighlightPtr = nullptr;
  if (!theWorkspace->HighlightStyle().IsNull())
  {
    aHighlight = Graphic3d_Vec4(theWorkspace->HighlightStyle()->ColorRGBA());
    aHighlightPtr = &aHighlight;
  }
  render(aCtx, *anAspects, aResolution, aHinting, aHighlightPtr, &aBackground);
  // The text bound its own program and textures: the next aspects are applied in full.
  theWorkspace->ResetAppliedAspect();
}
