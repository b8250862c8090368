#include <Graphic3d_TextureParams.hxx>

Graphic3d_TextureParams::Graphic3d_TextureParams()
: myGenPlaneS(1.0f, 0.0f, 0.0f, 0.0f),
  myGenPlaneT(0.0f, 1.0f, 0.0f, 0.0f),
  myScale(1.0f, 1.0f),
  myTranslation(0.0f, 0.0f),
  mySamplerRevision(1),
  myTextureUnit(Graphic3d_TextureUnit_BaseColor),
  myFilter(Graphic3d_TOTF_NEAREST),
  myAnisoLevel(Graphic3d_LOTA_OFF),
  myGenMode(Graphic3d_TOTM_OBJECT),
  myBaseLevel(0),
  myMaxLevel(1000),
  myRotAngle(0.0f),
  myToModulate(false),
  myToRepeat(false)
{
}

Graphic3d_TextureParams::~Graphic3d_TextureParams()
{
}

void Graphic3d_TextureParams::SetRepeat(const bool theToRepeat)
{
  if (myToRepeat != theToRepeat)
  {
    myToRepeat = theToRepeat;
    updateSamplerRevision();
  }
}

void Graphic3d_TextureParams::SetFilter(const Graphic3d_TypeOfTextureFilter theFilter)
{
  if (myFilter != theFilter)
  {
    myFilter = theFilter;
    updateSamplerRevision();
  }
}

void Graphic3d_TextureParams::SetAnisoFilter(const Graphic3d_LevelOfTextureAnisotropy theLevel)
{
  if (myAnisoLevel != theLevel)
  {
    myAnisoLevel = theLevel;
    updateSamplerRevision();
  }
}

void Graphic3d_TextureParams::SetLevelsRange(const Standard_Integer theFirstLevel, const Standard_Integer theSecondLevel)
{
  const Standard_Integer aBase = theFirstLevel > 0 ? theFirstLevel : 0;
  const Standard_Integer aMax = theSecondLevel > aBase ? theSecondLevel : aBase;
  if (myBaseLevel != aBase || myMaxLevel != aMax)
  {
    myBaseLevel = aBase;
    myMaxLevel = aMax;
    updateSamplerRevision();
  }
}

void Graphic3d_TextureParams::SetGenMode(const Graphic3d_TypeOfTextureMode theMode,
                                         const Graphic3d_Vec4& thePlaneS, const Graphic3d_Vec4& thePlaneT)
{
  myGenMode = theMode;
  myGenPlaneS = thePlaneS;
  myGenPlaneT = thePlaneT;
}
