#include <RWMesh_CoordinateSystemConverter.hxx>

#include <gp.hxx>
#include <gp_Quaternion.hxx>

gp_Ax3 RWMesh_CoordinateSystemConverter::StandardCoordinateSystem(const RWMesh_CoordinateSystem theSystem)
{
  switch (theSystem)
  {
    case RWMesh_CoordinateSystem_posYfwd_posZup:
      return gp_Ax3(gp::Origin(), gp::DZ(), gp::DX());
    case RWMesh_CoordinateSystem_negZfwd_posYup:
      return gp_Ax3(gp::Origin(), gp::DY(), gp::DX());
    case RWMesh_CoordinateSystem_Undefined:
      break;
  }
  return gp_Ax3();
}

RWMesh_CoordinateSystemConverter::RWMesh_CoordinateSystemConverter()
: myInputLengthUnit(-1.0),
  myOutputLengthUnit(-1.0),
  myHasInputAx3(Standard_False),
  myHasOutputAx3(Standard_False),
  myUnitFactor(1.0),
  myHasScale(Standard_False),
  myHasTransform(Standard_False)
{
}

void RWMesh_CoordinateSystemConverter::Init(const gp_Ax3& theInputSystem, const Standard_Real theInputLengthUnit,
                                            const gp_Ax3& theOutputSystem, const Standard_Real theOutputLengthUnit)
{
  myInputAx3 = theInputSystem;
  myOutputAx3 = theOutputSystem;
  myInputLengthUnit = theInputLengthUnit;
  myOutputLengthUnit = theOutputLengthUnit;
  myTrsf = gp_Trsf();
  myTrsfInv = gp_Trsf();
  myUnitFactor = 1.0;
  myHasScale = Standard_False;
  myHasTransform = Standard_False;

  if (myInputLengthUnit > 0.0 && myOutputLengthUnit > 0.0
      && Abs(myInputLengthUnit - myOutputLengthUnit) > gp::Resolution())
  {
    myUnitFactor = myInputLengthUnit / myOutputLengthUnit;
    myHasScale = Standard_True;
  }

  if (myHasInputAx3 && myHasOutputAx3)
  {
    // Coordinates relative to the output system of a point given relative
    // to the input one: the change of coordinates from output to input
    // axes, applied to input coordinates read as absolute ones.
    myTrsf.SetTransformation(myOutputAx3, myInputAx3);
    if (myTrsf.Form() == gp_Identity
        || (myTrsf.TranslationPart().Modulus() <= gp::Resolution() && myTrsf.GetRotation().IsEqual(gp_Quaternion())))
    {
      myTrsf = gp_Trsf();
    }
    else
    {
      myTrsfInv = myTrsf.Inverted();
      myHasTransform = Standard_True;
    }
  }
}

void RWMesh_CoordinateSystemConverter::TransformTransformation(gp_Trsf& theTrsf) const
{
  if (myHasScale)
  {
    gp_XYZ aTranslation = theTrsf.TranslationPart();
    aTranslation *= myUnitFactor;
    theTrsf.SetTranslationPart(aTranslation);
  }
  if (myHasTransform)
    theTrsf = myTrsf * theTrsf * myTrsfInv;
}

void RWMesh_CoordinateSystemConverter::TransformPosition(gp_XYZ& thePosition) const
{
  if (myHasScale)
    thePosition *= myUnitFactor;
  if (myHasTransform)
    myTrsf.Transforms(thePosition);
}

void RWMesh_CoordinateSystemConverter::TransformNormal(Graphic3d_Vec3& theNormal) const
{
  if (!myHasTransform)
    return;
  gp_XYZ aNormal(theNormal.x(), theNormal.y(), theNormal.z());
  myTrsf.TransformsVector(aNormal);
  theNormal = Graphic3d_Vec3(Standard_ShortReal(aNormal.X()), Standard_ShortReal(aNormal.Y()),
                             Standard_ShortReal(aNormal.Z()));
}
