#include "JTCAFControl_Triangulation.h"

#include <Graphic3d_MaterialAspect.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <cmath>

namespace
{
  bool isUnit(float theValue) { return theValue >= 0.0f && theValue <= 1.0f; }

  //! The order of the checks matters only for which component fails first;
  //! the alphas other than diffuse and the emission's scale are not checked.
  bool isInRange(const JtAttribute_Material& theMaterial)
  {
    for (int aColor = 0; aColor < 3; ++aColor)
      for (int aComp = 0; aComp < 3; ++aComp)
        if (!isUnit(theMaterial.Colors[aColor][aComp]))
          return false;
    const float* anEmission = theMaterial.Colors[3];
    for (int aComp = 0; aComp < 3; ++aComp)
      if (!isUnit(anEmission[aComp] * anEmission[3]))
        return false;
    return isUnit(theMaterial.Colors[1][3]) && theMaterial.Shininess >= 0.0f && theMaterial.Shininess <= 128.0f;
  }

  Quantity_Color color(const float* theRGB, float theScale = 1.0f)
  {
    return Quantity_Color(theRGB[0] * theScale, theRGB[1] * theScale, theRGB[2] * theScale, Quantity_TOC_sRGB);
  }

  //! JT shininess runs to 128, the kernel's to 1.
  const float THE_SHININESS_SCALE = 1.0f / 128.0f;
}

JTCAFControl_Triangulation::JTCAFControl_Triangulation(const TCollection_AsciiString& theName)
: Poly_Triangulation(3, 1, Standard_False),
  myName(theName)
{
  ChangeTriangle(1) = Poly_Triangle(1, 2, 3);
}

quorvane::handle<JtProperty_LateLoaded> JTCAFControl_Triangulation::LoadLevel(int theLODLevel,
                                                                             JtData_SharedIStream* theStream) const
{
  if (theLODLevel < myLODNodes.Lower() || theLODLevel > myLODNodes.Upper())
    return quorvane::handle<JtProperty_LateLoaded>();
  const quorvane::handle<JtNode_Shape_TriStripSet>& aNode = myLODNodes.Value(theLODLevel);
  if (aNode.IsNull() || aNode->LateLoads() == nullptr || aNode->LateLoads()->size() != 1)
    return quorvane::handle<JtProperty_LateLoaded>();
  const quorvane::handle<JtProperty_LateLoaded>& aLate = aNode->LateLoads()->front();
  if (!aLate.IsNull() && aLate->Payload().IsNull())
    aLate->Load(quorvane::handle<NCollection_BaseAllocator>(), quorvane::handle<Message_ProgressIndicator>(),
                theStream);
  return aLate;
}

quorvane::handle<Poly_Triangulation> JTCAFControl_Triangulation::Load(int theLODLevel, bool theToSkipDegenerate,
                                                                      JtData_SharedIStream* theStream) const
{
  const quorvane::handle<JtProperty_LateLoaded> aLate = LoadLevel(theLODLevel, theStream);
  if (aLate.IsNull())
    return quorvane::handle<Poly_Triangulation>();
  const quorvane::handle<Poly_Triangulation> aResult = ConvertPrimArray(
    quorvane::handle<JtElement_ShapeLOD_TriStripSet>::DownCast(aLate->Payload()), theToSkipDegenerate, myName);
  // Only the kernel triangulation stays: the element is read again if asked for.
  aLate->SetPayload(quorvane::handle<JtData_Object>());
  return aResult;
}

quorvane::handle<Poly_Triangulation> JTCAFControl_Triangulation::ConvertPrimArray(
  const quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement, bool theToSkipDegenerate,
  const TCollection_AsciiString& theName)
{
  if (theElement.IsNull())
    return quorvane::handle<Poly_Triangulation>();
  const JtElement_ShapeLOD_Vertex::Tuples& aCoords = theElement->Coords();
  const JtData_Array<int, int>& anIndices = theElement->Indices();
  const int aNbNodes = aCoords.Count();
  if (aNbNodes == 0 || anIndices.Count() < 3)
    return quorvane::handle<Poly_Triangulation>();
  const int aNbTriangles = anIndices.Count() / 3;
  quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNbNodes, aNbTriangles, Standard_False);
  for (int aNode = 0; aNode < aNbNodes; ++aNode)
    aMesh->SetNode(aNode + 1, gp_Pnt(aCoords[aNode][0], aCoords[aNode][1], aCoords[aNode][2]));

  int aNbKept = 0;
  for (int aTri = 0; aTri < aNbTriangles; ++aTri)
  {
    int aCorners[3];
    for (int aCorner = 0; aCorner < 3; ++aCorner)
    {
      const int anIndex = anIndices[3 * aTri + aCorner];
      if (anIndex < 0 || anIndex >= aNbNodes)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Skipping invalid JT triangulation '") + theName + "'",
                                          Message_Warning);
        return quorvane::handle<Poly_Triangulation>();
      }
      aCorners[aCorner] = anIndex + 1;
    }
    if (theToSkipDegenerate
        && (aCorners[0] == aCorners[1] || aCorners[1] == aCorners[2] || aCorners[0] == aCorners[2]))
      continue;
    aMesh->SetTriangle(++aNbKept, Poly_Triangle(aCorners[0], aCorners[1], aCorners[2]));
  }
  if (aNbKept < aNbTriangles)
  {
    if (aNbKept == 0)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Skipping invalid triangulation data in JT triangulation '")
                                          + theName + "' (all elements are degenerative in)",
                                        Message_Warning);
      return quorvane::handle<Poly_Triangulation>();
    }
    Message::DefaultMessenger()->Send(TCollection_AsciiString(aNbTriangles - aNbKept)
                                        + " degenerate triangles have been skipped while reading JT triangulation '"
                                        + theName + "'",
                                      Message_Trace);
    aMesh->ResizeTriangles(aNbKept, Standard_True);
  }

  const JtElement_ShapeLOD_Vertex::Tuples& aNormals = theElement->Normals();
  if (aNormals.Count() != aNbNodes)
    return aMesh;
  NCollection_Array1<Standard_ShortReal> aValues(1, 3 * aNbNodes);
  int aNbInvalid = 0;
  for (int aNode = 0; aNode < aNbNodes; ++aNode)
  {
    const float aX = aNormals[aNode][0], aY = aNormals[aNode][1], aZ = aNormals[aNode][2];
    const float aLength = std::sqrt(aX * aX + aY * aY + aZ * aZ);
    float* aTarget = &aValues.ChangeValue(3 * aNode + 1);
    if (aLength != 0.0f)
    {
      aTarget[0] = aX / aLength;
      aTarget[1] = aY / aLength;
      aTarget[2] = aZ / aLength;
    }
    else
    {
      aTarget[0] = 0.0f;
      aTarget[1] = 0.0f;
      aTarget[2] = 1.0f;
      ++aNbInvalid;
    }
  }
  if (aNbInvalid == aNbNodes)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Skipping invalid Normal data in JT triangulation '")
                                        + theName + "')",
                                      Message_Warning);
    return aMesh;
  }
  if (aNbInvalid > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString(aNbInvalid)
                                        + " invalid normals have been skipped while reading JT triangulation '"
                                        + theName + "'",
                                      Message_Trace);
  aMesh->SetNormals(aValues);
  return aMesh;
}

bool JTCAFControl_Triangulation::ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                                                 Graphic3d_MaterialAspect& theAspect)
{
  if (theMaterial.IsNull() || !isInRange(*theMaterial))
    return false;
  const JtAttribute_Material& aJt = *theMaterial;
  theAspect = Graphic3d_MaterialAspect();
  theAspect.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
  theAspect.SetAmbientColor(color(aJt.Colors[0]));
  theAspect.SetDiffuseColor(color(aJt.Colors[1]));
  theAspect.SetSpecularColor(color(aJt.Colors[2]));
  theAspect.SetEmissiveColor(color(aJt.Colors[3], aJt.Colors[3][3]));
  theAspect.SetTransparency(1.0f - aJt.Colors[1][3]);
  theAspect.SetShininess(aJt.Shininess * THE_SHININESS_SCALE);
  return true;
}

bool JTCAFControl_Triangulation::ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                                                 const quorvane::handle<XCAFDoc_VisMaterial>& theVisMaterial)
{
  if (theMaterial.IsNull() || theVisMaterial.IsNull() || !isInRange(*theMaterial))
    return false;
  const JtAttribute_Material& aJt = *theMaterial;
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.AmbientColor = color(aJt.Colors[0]);
  aCommon.DiffuseColor = color(aJt.Colors[1]);
  aCommon.SpecularColor = color(aJt.Colors[2]);
  aCommon.EmissiveColor = color(aJt.Colors[3], aJt.Colors[3][3]);
  aCommon.Shininess = aJt.Shininess * THE_SHININESS_SCALE;
  aCommon.Transparency = 1.0f - aJt.Colors[1][3];
  aCommon.IsDefined = Standard_True;
  theVisMaterial->SetCommonMaterial(aCommon);
  return true;
}

bool JTCAFControl_Triangulation::ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                                                 Quantity_ColorRGBA& theColor)
{
  Graphic3d_MaterialAspect anAspect;
  if (!ConvertMaterial(theMaterial, anAspect))
    return false;
  theColor = Quantity_ColorRGBA(anAspect.DiffuseColor(), 1.0f - anAspect.Transparency());
  return true;
}
