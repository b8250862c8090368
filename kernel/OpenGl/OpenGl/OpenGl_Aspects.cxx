#include <OpenGl_Aspects.hxx>

#include <Graphic3d_HatchStyle.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_Workspace.hxx>

#include <cmath>
#include <cstdio>

namespace
{
  const Standard_ShortReal THE_MARKER_BASE_SIZE = 7.0f; //!< pixels of a sprite marker of scale 1

  //! Releases the textures of a set; a shared one goes from the context
  //! when this set was its last user (the context's map holds one reference).
  void releaseSharedTextures(const quorvane::handle<OpenGl_TextureSet>& theSet, OpenGl_Context* theCtx)
  {
    if (theSet.IsNull())
      return;
    for (Standard_Integer anIter = theSet->Lower(); anIter <= theSet->Upper(); ++anIter)
    {
      const quorvane::handle<OpenGl_Texture>& aTex = theSet->Value(anIter).Texture;
      if (aTex.IsNull() || aTex->ResourceId().IsEmpty() || theCtx == nullptr)
        continue;
      if (aTex->GetRefCount() <= 2)
        theCtx->ReleaseResource(aTex->ResourceId(), Standard_True);
    }
    theSet->Release(theCtx);
  }

  //! Coverage of a built-in marker in an alpha image of theSize pixels.
  quorvane::handle<Image_PixMap> markerImage(Aspect_TypeOfMarker theType, Standard_Integer theSize, Standard_ShortReal theScale)
  {
    quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
    if (!anImage->InitZero(Image_Format_Alpha, Standard_Size(theSize), Standard_Size(theSize)))
      return quorvane::handle<Image_PixMap>();
    anImage->SetTopDown(true);
    const float aCentre = 0.5f * float(theSize);
    const float aHalfThick = 0.5f * std::max(1.0f, std::floor(theScale + 0.5f));
    const float aRadius = aCentre - aHalfThick;
    for (Standard_Integer aRow = 0; aRow < theSize; ++aRow)
    {
      for (Standard_Integer aCol = 0; aCol < theSize; ++aCol)
      {
        const float aX = float(aCol) + 0.5f - aCentre;
        const float aY = float(aRow) + 0.5f - aCentre;
        const float aDist = std::sqrt(aX * aX + aY * aY);
        const bool onPlus = std::abs(aX) <= aHalfThick || std::abs(aY) <= aHalfThick;
        const bool onCross = std::abs(aX - aY) <= aHalfThick * 1.42f || std::abs(aX + aY) <= aHalfThick * 1.42f;
        const bool onRing = std::abs(aDist - aRadius) <= aHalfThick;
        const float anInner = 0.55f * aRadius;
        const bool inInner = aDist <= anInner;
        bool isOn = false;
        switch (theType)
        {
          case Aspect_TOM_PLUS: isOn = onPlus; break;
          case Aspect_TOM_STAR: isOn = onPlus || onCross; break;
          case Aspect_TOM_X: isOn = onCross; break;
          case Aspect_TOM_O: isOn = onRing; break;
          case Aspect_TOM_O_POINT: isOn = onRing || aDist <= std::max(aHalfThick * 1.5f, 1.0f); break;
          case Aspect_TOM_O_PLUS: isOn = onRing || (inInner && onPlus); break;
          case Aspect_TOM_O_STAR: isOn = onRing || (inInner && (onPlus || onCross)); break;
          case Aspect_TOM_O_X: isOn = onRing || (inInner && onCross); break;
          case Aspect_TOM_RING1: isOn = std::abs(aDist - aRadius) <= aHalfThick; break;
          case Aspect_TOM_RING2: isOn = std::abs(aDist - 0.75f * aRadius) <= aHalfThick; break;
          case Aspect_TOM_RING3: isOn = std::abs(aDist - 0.5f * aRadius) <= aHalfThick; break;
          case Aspect_TOM_BALL: isOn = aDist <= aCentre; break;
          default: isOn = aDist <= aCentre; break;
        }
        anImage->ChangeValue<Standard_Byte>(Standard_Size(aRow), Standard_Size(aCol)) = isOn ? 255 : 0;
      }
    }
    return anImage;
  }

  //! Whether pixel (row from the top, column) of a predefined hatch is set.
  bool hatchPixel(Standard_Integer theType, Standard_Integer theRow, Standard_Integer theCol)
  {
    const Standard_Integer aStep = (theType == Graphic3d_HatchStyle::Type_GridDiagonalWide
                                 || theType == Graphic3d_HatchStyle::Type_GridVerticalWide
                                 || theType == Graphic3d_HatchStyle::Type_Diagonal45Wide
                                 || theType == Graphic3d_HatchStyle::Type_Diagonal135Wide
                                 || theType == Graphic3d_HatchStyle::Type_HorizontalWide
                                 || theType == Graphic3d_HatchStyle::Type_VerticalWide) ? 16 : 8;
    const bool onHor = theRow % aStep == 0;
    const bool onVer = theCol % aStep == 0;
    const bool on45 = (theRow + theCol) % aStep == 0;
    const bool on135 = (theCol - theRow + 32) % aStep == 0;
    switch (theType)
    {
      case Graphic3d_HatchStyle::Type_GridDiagonal:
      case Graphic3d_HatchStyle::Type_GridDiagonalWide: return on45 || on135;
      case Graphic3d_HatchStyle::Type_GridVertical:
      case Graphic3d_HatchStyle::Type_GridVerticalWide: return onHor || onVer;
      case Graphic3d_HatchStyle::Type_Diagonal45:
      case Graphic3d_HatchStyle::Type_Diagonal45Wide: return on45;
      case Graphic3d_HatchStyle::Type_Diagonal135:
      case Graphic3d_HatchStyle::Type_Diagonal135Wide: return on135;
      case Graphic3d_HatchStyle::Type_Horizontal:
      case Graphic3d_HatchStyle::Type_HorizontalWide: return onHor;
      case Graphic3d_HatchStyle::Type_Vertical:
      case Graphic3d_HatchStyle::Type_VerticalWide: return onVer;
    }
    return true;
  }
}

OpenGl_Aspects::OpenGl_Aspects()
: myAspect(new Graphic3d_Aspects()),
  myShadingModel(Graphic3d_TOSM_DEFAULT),
  myIsTexturesValid(Standard_False),
  myIsSpriteValid(Standard_False),
  myIsHatchValid(Standard_False)
{
}

OpenGl_Aspects::OpenGl_Aspects(const quorvane::handle<Graphic3d_Aspects>& theAspect)
: myAspect(theAspect.IsNull() ? new Graphic3d_Aspects() : theAspect),
  myShadingModel(theAspect.IsNull() ? Graphic3d_TOSM_DEFAULT : theAspect->ShadingModel()),
  myIsTexturesValid(Standard_False),
  myIsSpriteValid(Standard_False),
  myIsHatchValid(Standard_False)
{
}

OpenGl_Aspects::~OpenGl_Aspects() {}

void OpenGl_Aspects::SetAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  myAspect = theAspect.IsNull() ? new Graphic3d_Aspects() : theAspect;
  myShadingModel = myAspect->ShadingModel();
  SynchronizeAspects();
}

void OpenGl_Aspects::SynchronizeAspects()
{
  myShadingModel = myAspect->ShadingModel();
  // the GL objects are checked against the aspect at the next use
  myIsTexturesValid = Standard_False;
  myIsSpriteValid = Standard_False;
  myIsHatchValid = Standard_False;
}

void OpenGl_Aspects::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  theWorkspace->SetAspects(this);
}

void OpenGl_Aspects::Release(OpenGl_Context* theContext)
{
  releaseSharedTextures(myTextures[0], theContext);
  if (myTextures[1] != myTextures[0])
    releaseSharedTextures(myTextures[1], theContext);
  myTextures[0].Nullify();
  myTextures[1].Nullify();
  releaseSharedTextures(mySprite, theContext);
  releaseSharedTextures(mySpriteA, theContext);
  mySprite.Nullify();
  mySpriteA.Nullify();
  if (!myHatch.IsNull() && theContext != nullptr && myHatch->GetRefCount() <= 2)
    theContext->ReleaseResource(myHatch->ResourceId(), Standard_True);
  myHatch.Nullify();
  myIsTexturesValid = myIsSpriteValid = myIsHatchValid = Standard_False;
}

const quorvane::handle<OpenGl_TextureSet>& OpenGl_Aspects::TextureSet(const quorvane::handle<OpenGl_Context>& theCtx,
                                                                      Standard_Boolean theToHighlight) const
{
  if (myIsTexturesValid)
    return myTextures[theToHighlight ? 1 : 0];
  myIsTexturesValid = Standard_True;

  const quorvane::handle<Graphic3d_TextureSet>& aSet = myAspect->TextureSet();
  quorvane::handle<OpenGl_TextureSet> anOld = myTextures[0];
  myTextures[0].Nullify();
  myTextures[1].Nullify();
  if (myAspect->ToMapTexture() && !aSet.IsNull() && !aSet->IsEmpty() && !theCtx.IsNull())
  {
    quorvane::handle<OpenGl_TextureSet> aGlSet = new OpenGl_TextureSet(aSet->Size());
    Standard_Integer aSlot = aGlSet->Lower();
    for (Graphic3d_TextureSet::Iterator aTexIter(aSet); aTexIter.More(); aTexIter.Next(), ++aSlot)
    {
      const quorvane::handle<Graphic3d_TextureMap>& aTexMap = aTexIter.Value();
      if (aTexMap.IsNull())
        continue;
      const quorvane::handle<OpenGl_Texture> aTex = OpenGl_Private::SharedTexture(theCtx, aTexMap);
      if (aTex.IsNull())
        continue;
      OpenGl_TextureSet::TextureSlot& aSlotRef = aGlSet->ChangeValue(aSlot);
      aSlotRef.Texture = aTex;
      aSlotRef.Unit = aTexMap->GetParams()->TextureUnit();
      aGlSet->ChangeTextureSetBits() |= 1 << Standard_Integer(aSlotRef.Unit);
      if (aSlotRef.Unit == Graphic3d_TextureUnit_BaseColor)
      {
        const GLenum aFmt = aTex->GetFormat();
        aGlSet->SetHasAlpha((aFmt == GL_RGBA || aFmt == GL_BGRA) && aTex->GetTarget() == GL_TEXTURE_2D);
      }
    }
    if (aGlSet->TextureSetBits() != 0)
      myTextures[0] = aGlSet;
  }
  myTextures[1] = myTextures[0];
  if (!anOld.IsNull() && anOld != myTextures[0])
    anOld->Release(theCtx.get());
  return myTextures[theToHighlight ? 1 : 0];
}

Standard_ShortReal OpenGl_Aspects::MarkerSize() const
{
  if (myAspect->MarkerType() == Aspect_TOM_USERDEFINED && !myAspect->MarkerImage().IsNull())
  {
    Standard_Integer aWidth = 0, aHeight = 0;
    myAspect->MarkerImage()->GetTextureSize(aWidth, aHeight);
    return Standard_ShortReal(std::max(aWidth, aHeight));
  }
  if (myAspect->MarkerType() == Aspect_TOM_POINT)
    return std::max(1.0f, std::floor(2.0f * myAspect->MarkerScale() + 0.5f));
  return std::max(1.0f, std::floor(THE_MARKER_BASE_SIZE * myAspect->MarkerScale() + 0.5f));
}

const quorvane::handle<OpenGl_TextureSet>& OpenGl_Aspects::SpriteRes(const quorvane::handle<OpenGl_Context>& theCtx,
                                                                     Standard_Boolean theIsAlphaSprite) const
{
  if (myIsSpriteValid)
    return theIsAlphaSprite ? mySpriteA : mySprite;
  myIsSpriteValid = Standard_True;
  mySprite.Nullify();
  mySpriteA.Nullify();
  const Aspect_TypeOfMarker aType = myAspect->MarkerType();
  if (theCtx.IsNull() || aType == Aspect_TOM_POINT || aType == Aspect_TOM_EMPTY)
    return theIsAlphaSprite ? mySpriteA : mySprite;

  TCollection_AsciiString aKey;
  quorvane::handle<Image_PixMap> anImage;
  if (aType == Aspect_TOM_USERDEFINED)
  {
    const quorvane::handle<Graphic3d_MarkerImage>& aMarker = myAspect->MarkerImage();
    if (!aMarker.IsNull())
    {
      aKey = TCollection_AsciiString("OpenGl_Marker_") + aMarker->GetImageId();
      anImage = aMarker->GetImage();
    }
    if (anImage.IsNull() || anImage->IsEmpty())
    {
      theCtx->PushMessage(Message_Warning, "A marker without image is not drawn");
      return theIsAlphaSprite ? mySpriteA : mySprite;
    }
  }
  else
  {
    const Standard_Integer aSize = Standard_Integer(MarkerSize() * theCtx->ResolutionRatio() + 0.5f);
    aKey = TCollection_AsciiString("OpenGl_Marker_") + TCollection_AsciiString(Standard_Integer(aType)) + "_"
         + TCollection_AsciiString(aSize);
  }

  quorvane::handle<OpenGl_Texture> aTex;
  if (!theCtx->GetResource(aKey, aTex))
  {
    if (anImage.IsNull())
    {
      const Standard_Integer aSize = Standard_Integer(MarkerSize() * theCtx->ResolutionRatio() + 0.5f);
      anImage = markerImage(aType, std::max(aSize, 1), myAspect->MarkerScale() * theCtx->ResolutionRatio());
    }
    quorvane::handle<Graphic3d_TextureParams> aParams = new Graphic3d_TextureParams();
    aParams->SetFilter(Graphic3d_TOTF_NEAREST);
    aTex = new OpenGl_Texture(aKey, aParams);
    const bool isColor = anImage->Format() != Image_Format_Alpha && anImage->Format() != Image_Format_Gray
                      && anImage->Format() != Image_Format_AlphaF && anImage->Format() != Image_Format_GrayF;
    quorvane::handle<Image_PixMap> anUpload = anImage;
    if (anImage->Format() == Image_Format_Gray)
    {
      // a gray bitmap is a coverage mask in the marker colour
      anUpload = new Image_PixMap();
      if (!anUpload->InitCopy(*anImage))
        anUpload.Nullify();
      else
        anUpload->SetFormat(Image_Format_Alpha);
    }
    if (anUpload.IsNull() || !aTex->Init(theCtx, *anUpload, Graphic3d_TypeOfTexture_2D, isColor))
    {
      theCtx->PushMessage(Message_Warning, TCollection_AsciiString("Marker image ") + aKey + " could not be uploaded: not drawn");
      return theIsAlphaSprite ? mySpriteA : mySprite;
    }
    theCtx->ShareResource(aKey, aTex);
  }
  quorvane::handle<OpenGl_TextureSet> aSet = new OpenGl_TextureSet(aTex);
  mySprite = aSet;
  mySpriteA = aSet;
  return theIsAlphaSprite ? mySpriteA : mySprite;
}

const quorvane::handle<OpenGl_Texture>& OpenGl_Aspects::HatchTexture(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (myIsHatchValid)
    return myHatch;
  myIsHatchValid = Standard_True;
  myHatch.Nullify();
  if (theCtx.IsNull() || myAspect->InteriorStyle() != Aspect_IS_HATCH)
    return myHatch;
  const quorvane::handle<Graphic3d_HatchStyle>& aStyle = myAspect->HatchStyle();
  const Standard_Integer aType = aStyle.IsNull() ? Graphic3d_HatchStyle::Type_Solid : aStyle->HatchType();
  const Standard_Byte* aPattern = aStyle.IsNull() ? nullptr : aStyle->Pattern();
  if (aType == Graphic3d_HatchStyle::Type_Solid && aPattern == nullptr)
    return myHatch;

  TCollection_AsciiString aKey = TCollection_AsciiString("OpenGl_Hatch_") + TCollection_AsciiString(aType);
  if (aPattern != nullptr)
  {
    // user patterns are shared by content (FNV-1a of the 128 bytes)
    unsigned long long aHash = 14695981039346656037ull;
    for (int aByte = 0; aByte < 128; ++aByte)
      aHash = (aHash ^ aPattern[aByte]) * 1099511628211ull;
    char aHex[20];
    std::snprintf(aHex, sizeof(aHex), "%016llx", aHash);
    aKey = TCollection_AsciiString("OpenGl_Hatch_user_") + aHex;
  }
  if (theCtx->GetResource(aKey, myHatch))
    return myHatch;
  Image_PixMap anImage;
  if (!anImage.InitZero(Image_Format_Gray, 32, 32))
    return myHatch;
  anImage.SetTopDown(true);
  for (Standard_Integer aRow = 0; aRow < 32; ++aRow)
  {
    for (Standard_Integer aCol = 0; aCol < 32; ++aCol)
    {
      const bool isSet = aPattern != nullptr ? ((aPattern[aRow * 4 + aCol / 8] >> (7 - aCol % 8)) & 1) != 0
                                             : hatchPixel(aType, aRow, aCol);
      anImage.ChangeValue<Standard_Byte>(Standard_Size(aRow), Standard_Size(aCol)) = isSet ? 255 : 0;
    }
  }
  myHatch = new OpenGl_Texture(aKey);
  if (!myHatch->Init(theCtx, anImage, Graphic3d_TypeOfTexture_2D, Standard_False))
  {
    myHatch.Nullify();
    return myHatch;
  }
  theCtx->ShareResource(aKey, myHatch);
  return myHatch;
}
