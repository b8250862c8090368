#include "MeshPrsBuilder.h"

#include "MeshPrsBuilder_detail.h"
#include "MeshPrsFaceViews.h"

#include "MeshPrsTexture.h"

#include <Image_PixMap.hxx>
#include <NCollection_Mat4.hxx>

using namespace MeshPrsBuilder_detail;

namespace
{
  bool isShrink(const MeshPrsBuilder::PrsProperties& theProps)
  {
    return theProps.ShrinkFactor > 0.0f && theProps.ShrinkFactor < 1.0f;
  }

  //! Colour-scale texel of the split layout: an empty stored range maps over [0, 1],
  //! a face without the quantity and NaN values are grey.
  class SplitTexel
  {
  public:
    SplitTexel(const quorvane::handle<MeshData_ScalarProperty>& theProp, const int theNbSteps)
    : myProp(theProp.get()), myMin(0.0), myMax(1.0), myNbSteps(theNbSteps)
    {
      if (myProp == nullptr)
        return;
      if (myProp->HasRange())
      {
        myMin = myProp->myMinValue;
        myMax = myProp->myMaxValue;
      }
      widenIntensityRange(*myProp, myMin, myMax);
    }

    NCollection_Vec2<float> Texel(const int theValueIndex) const
    {
      if (myProp == nullptr)
        return NCollection_Vec2<float>(0.25f, 0.25f);
      const double aValue = myProp->myValues.Value(theValueIndex);
      if (std::isnan(aValue))
        return NCollection_Vec2<float>(0.25f, 0.25f);
      const double aRange = myMax - myMin;
      if (aRange <= THE_MIN_RANGE)
        return NCollection_Vec2<float>(0.25f, 0.75f);
      return NCollection_Vec2<float>(float(((aValue - myMin) / aRange * (myNbSteps - 1) + 0.5) / myNbSteps), 0.75f);
    }

    bool IsElemental() const { return myProp != nullptr && myProp->myMapping == MeshData_Property::MappingType_Elemental; }

  private:
    const MeshData_ScalarProperty* myProp;
    double myMin;
    double myMax;
    int myNbSteps;
  };

  template <class AdaptorT>
  void writeVertexNormal(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                         const AdaptorT& theAdaptor, const int theVertex, const int theNode, const bool theToTransform)
  {
    NCollection_Vec3<float> aNorm;
    if (theToTransform)
      theAdaptor.NodeNormalTransformed(aNorm, theNode);
    else
      theAdaptor.NodeNormal(aNorm, theNode);
    theArray->SetVertexNormal(theVertex, aNorm.x(), aNorm.y(), aNorm.z());
  }

  //! One vertex per node of [theLower, theUpper], optionally with its normal and texel.
  template <class AdaptorT>
  void addVertices(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray, const AdaptorT& theAdaptor,
                   const int theLower, const int theUpper, const bool theWithNormals, const bool theWithUV,
                   const bool theIsTopDown)
  {
    const bool toTransform = theAdaptor.HasTrsf() || theAdaptor.IsReversed;
    const bool withNormals = theWithNormals && theAdaptor.HasNormals();
    for (int aNode = theLower; aNode <= theUpper; ++aNode)
    {
      const int aVertex = theArray->AddVertex(placedPosition(theAdaptor, aNode, toTransform));
      if (withNormals)
        writeVertexNormal(theArray, theAdaptor, aVertex, aNode, toTransform);
      if (theWithUV)
      {
        const NCollection_Vec2<float> aUV = theAdaptor.NodeUV(aNode);
        theArray->SetVertexTexel(aVertex, aUV.x(), theIsTopDown ? 1.0f - aUV.y() : aUV.y());
      }
    }
  }
}

// Shaded arrays ----------------------------------------------------------------

namespace
{
  //! Counting pass, one allocation, filling pass over the same views in the same order.
  quorvane::handle<Graphic3d_ArrayOfTriangles> createShaded(const TopoDS_Shape& theShape, const int theKinds,
                                                           const MeshPrsBuilder::PrsProperties& theProps,
                                                           MeshPrsBuilder::PrsTriInfo& theInfo)
  {
    MeshPrsBuilder::PrsTriInfo aLocal;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aNull;
    MeshPrsFaceViews::ForEach(theShape, theKinds,
      [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location& theLoc) {
        MeshPrsBuilder::AddShadedMesh(aNull, theAdaptor, theLoc, theRange, theProps, aLocal);
      });
    theInfo.NbVertices += aLocal.NbVertices;
    theInfo.NbEdges += aLocal.NbEdges;
    theInfo.NbTriangles += aLocal.NbTriangles;
    theInfo.NbQuads += aLocal.NbQuads;
    theInfo.WithNormals |= aLocal.WithNormals;
    theInfo.WithColors |= aLocal.WithColors;
    theInfo.WithTexels |= aLocal.WithTexels;
    if (aLocal.NbVertices == 0)
      return aNull;

    const Graphic3d_ArrayFlags aFlags = (aLocal.WithNormals ? Graphic3d_ArrayFlags_VertexNormal : 0)
                                      | (aLocal.WithColors ? Graphic3d_ArrayFlags_VertexColor : 0)
                                      | (aLocal.WithTexels ? Graphic3d_ArrayFlags_VertexTexel : 0);
    quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      new Graphic3d_ArrayOfTriangles(aLocal.NbVertices, aLocal.NbEdges, aFlags);
    MeshPrsBuilder::PrsTriInfo anUnused;
    MeshPrsFaceViews::ForEach(theShape, theKinds,
      [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location& theLoc) {
        MeshPrsBuilder::AddShadedMesh(anArray, theAdaptor, theLoc, theRange, theProps, anUnused);
      });
    return anArray;
  }
}

quorvane::handle<Graphic3d_ArrayOfTriangles> MeshPrsBuilder::CreateShadedMesh(const TopoDS_Shape& theShape,
                                                                              const PrsProperties& theProps,
                                                                              PrsTriInfo& theInfo)
{
  return createShaded(theShape, MeshPrsFaceViews::ViewKinds_Surface, theProps, theInfo);
}

quorvane::handle<Graphic3d_ArrayOfTriangles> MeshPrsBuilder::CreateShadedVolumeMesh(const TopoDS_Shape& theShape,
                                                                                    const PrsProperties& theProps,
                                                                                    PrsTriInfo& theInfo)
{
  return createShaded(theShape, MeshPrsFaceViews::ViewKinds_Volume, theProps, theInfo);
}

template <class AdaptorT>
void MeshPrsBuilder::AddShadedMesh(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                   const AdaptorT& theAdaptor,
                                   const TopLoc_Location& theLoc,
                                   const MeshData_DataRange& theRange,
                                   const PrsProperties& theProps,
                                   PrsTriInfo& theInfo)
{
  if (!theRange.IsUsable())
    return;

  const quorvane::handle<MeshData_ScalarProperty>& aProp = theAdaptor.HasProperty(theProps.Property);
  const bool isSplit = isShrink(theProps) || theProps.IsFlatShading
                    || (!aProp.IsNull() && aProp->myMapping == MeshData_Property::MappingType_Elemental);
  int aNbTris = 0, aNbQuads = 0;
  countElements(theAdaptor, theRange, aNbTris, aNbQuads);
  const int aNbTriangles = aNbTris + 2 * aNbQuads;
  if (theArray.IsNull())
  {
    theInfo.NbTriangles += aNbTris;
    theInfo.NbQuads += aNbQuads;
    if (isSplit)
    {
      theInfo.NbVertices += 3 * aNbTriangles;
    }
    else
    {
      theInfo.NbVertices += theRange.NodeUpper - theRange.NodeLower + 1;
      theInfo.NbEdges += 3 * aNbTriangles;
    }
    theInfo.WithNormals |= !theProps.ToSkipNormals;
    theInfo.WithColors |= theProps.ToMapColors && theAdaptor.HasColors();
    theInfo.WithTexels |= (theProps.ToMapUV && theAdaptor.HasUV()) || !aProp.IsNull();
    return;
  }
  if (aNbTriangles == 0)
    return;

  if (isSplit)
  {
    fillTriangles(theArray, theAdaptor, theLoc.Transformation(), theRange, theProps, aProp);
    return;
  }

  const int aFirst = theArray->VertexNumber() + 1;
  if (theProps.ToMapUV && theAdaptor.HasUV() && aProp.IsNull())
  {
    if (theAdaptor.HasNormals() && theArray->HasVertexNormals())
      addVerticesPosNormUv(theArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper, theProps.IsTopDown);
    else
      addVerticesPosUv(theArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper, theProps.IsTopDown);
  }
  else if (theAdaptor.HasNormals() && theArray->HasVertexNormals())
  {
    addVerticesPosNorm(theArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper);
  }
  else
  {
    addVerticesPos(theArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper);
  }
  if (theArray->HasVertexColors() && theAdaptor.HasColors())
    mapNodalColors(theArray, theAdaptor, theRange, aFirst);
  if (!aProp.IsNull() && aProp->myMapping == MeshData_Property::MappingType_Nodal)
    mapNodalProps(theArray, theRange, theProps, aProp, aFirst);
  fillIndices(theArray, theArray, theAdaptor, theRange, aFirst);
  if (!theAdaptor.HasNormals())
    ReconstructNormals(theArray, theAdaptor, theRange, aFirst);
}

template <class AdaptorT>
void MeshPrsBuilder::addVerticesPos(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                    const AdaptorT& theAdaptor, const int theLower, const int theUpper)
{
  addVertices(theArray, theAdaptor, theLower, theUpper, false, false, false);
}

template <class AdaptorT>
void MeshPrsBuilder::addVerticesPosNorm(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                        const AdaptorT& theAdaptor, const int theLower, const int theUpper)
{
  addVertices(theArray, theAdaptor, theLower, theUpper, true, false, false);
}

template <class AdaptorT>
void MeshPrsBuilder::addVerticesPosUv(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                      const AdaptorT& theAdaptor, const int theLower, const int theUpper,
                                      const bool theIsTopDown)
{
  addVertices(theArray, theAdaptor, theLower, theUpper, false, true, theIsTopDown);
}

template <class AdaptorT>
void MeshPrsBuilder::addVerticesPosNormUv(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                          const AdaptorT& theAdaptor, const int theLower, const int theUpper,
                                          const bool theIsTopDown)
{
  addVertices(theArray, theAdaptor, theLower, theUpper, true, true, theIsTopDown);
}

template <class AdaptorT>
void MeshPrsBuilder::fillIndices(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theTriArray,
                                 const quorvane::handle<Graphic3d_ArrayOfTriangles>& theQuadArray,
                                 const AdaptorT& theAdaptor,
                                 const MeshData_DataRange& theRange,
                                 const int theFirstVertex)
{
  const int aShift = theFirstVertex - theRange.NodeLower;
  NCollection_Vec4<int> anElem;
  for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
  {
    theAdaptor.ElementOriented(anElem, anElemIter);
    const int aNbNodes = anElem[3] == -1 ? 3 : 4;
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
      theAdaptor.CheckNode(anElem[aNodeIter]);
    if (anElem[3] == -1)
    {
      theTriArray->AddEdges(anElem[0] + aShift, anElem[1] + aShift, anElem[2] + aShift);
    }
    else
    {
      // both halves start on the 0-2 diagonal
      theQuadArray->AddEdges(anElem[2] + aShift, anElem[0] + aShift, anElem[1] + aShift);
      theQuadArray->AddEdges(anElem[0] + aShift, anElem[2] + aShift, anElem[3] + aShift);
    }
  }
}

template <class AdaptorT>
void MeshPrsBuilder::ReconstructNormals(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                        const AdaptorT& theAdaptor,
                                        const MeshData_DataRange& theRange,
                                        const int theFirstVertex)
{
  if (!theArray->HasVertexNormals())
    return;

  // Unnormalised cross products: larger elements weigh more in the node normal.
  const int aShift = theFirstVertex - theRange.NodeLower;
  NCollection_Vec4<int> anElem;
  for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
  {
    theAdaptor.ElementOriented(anElem, anElemIter);
    const NCollection_Vec3<float> aP0(theAdaptor.NodePosition(anElem[0]));
    const NCollection_Vec3<float> aP1(theAdaptor.NodePosition(anElem[1]));
    const NCollection_Vec3<float> aP2(theAdaptor.NodePosition(anElem[2]));
    const NCollection_Vec3<float> aNorm = NCollection_Vec3<float>::Cross(aP1 - aP0, aP2 - aP0);
    const int aNbNodes = anElem[3] == -1 ? 3 : 4;
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      const int aVertex = anElem[aNodeIter] + aShift;
      const NCollection_Vec3<float> aSum = theArray->VertexNormalValue(aVertex) + aNorm;
      theArray->SetVertexNormal(aVertex, aSum.x(), aSum.y(), aSum.z());
    }
  }

  const int aLastNode = theFirstVertex + theRange.NodeUpper - theRange.NodeLower;
  for (int aVertex = theFirstVertex; aVertex <= aLastNode; ++aVertex)
  {
    NCollection_Vec3<float> aNorm = theArray->VertexNormalValue(aVertex);
    const float aLen = aNorm.Modulus();
    if (aLen != 0.0f)
    {
      aNorm /= aLen;
      theArray->SetVertexNormal(aVertex, aNorm.x(), aNorm.y(), aNorm.z());
    }
  }

  const gp_TrsfForm aForm = theAdaptor.Trsf.Form();
  if (aForm == gp_Identity || aForm == gp_Translation)
    return;
  // rotation times scale, not normalised again: a scaled placement scales the normals
  NCollection_Mat4<float> aMat;
  theAdaptor.Trsf.GetMat4(aMat);
  const int aNbVertices = theArray->VertexNumber();
  for (int aVertex = theFirstVertex; aVertex <= aNbVertices; ++aVertex)
  {
    const NCollection_Vec3<float> aNorm = theArray->VertexNormalValue(aVertex);
    NCollection_Vec3<float> aRes;
    for (int aRow = 0; aRow < 3; ++aRow)
      aRes[aRow] = aMat.GetValue(aRow, 0) * aNorm.x() + aMat.GetValue(aRow, 1) * aNorm.y() + aMat.GetValue(aRow, 2) * aNorm.z();
    theArray->SetVertexNormal(aVertex, aRes.x(), aRes.y(), aRes.z());
  }
}

template <class AdaptorT>
NCollection_Vec3<float> MeshPrsBuilder::calculateCenter(const AdaptorT& theAdaptor, const NCollection_Vec4<int>& theElem)
{
  const NCollection_Vec3<float> aP0(theAdaptor.NodePosition(theElem[0]));
  const NCollection_Vec3<float> aP2(theAdaptor.NodePosition(theElem[2]));
  if (theElem[3] == -1)
  {
    const NCollection_Vec3<float> aP1(theAdaptor.NodePosition(theElem[1]));
    return (aP0 + aP1 + aP2) * 0.33333334f;
  }
  return (aP0 + aP2) * 0.5f;
}

int MeshPrsBuilder::pushVertPosNorm(Graphic3d_ArrayOfPrimitives& theArray,
                                    const NCollection_Vec3<float>& thePos,
                                    const NCollection_Vec3<float>& theNorm,
                                    const gp_Trsf& theTrsf)
{
  gp_Pnt aPnt(thePos.x(), thePos.y(), thePos.z());
  aPnt.Transform(theTrsf);
  const int aVertex = theArray.AddVertex(aPnt);
  if (theNorm.Modulus() == 0.0f)
  {
    theArray.SetVertexNormal(aVertex, 0.0, 0.0, 0.0);
    return aVertex;
  }
  gp_Dir aDir(theNorm.x(), theNorm.y(), theNorm.z());
  aDir.Transform(theTrsf);
  theArray.SetVertexNormal(aVertex, aDir);
  return aVertex;
}

template <class AdaptorT>
void MeshPrsBuilder::fillTriangles(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                   const AdaptorT& theAdaptor,
                                   const gp_Trsf& theTrsf,
                                   const MeshData_DataRange& theRange,
                                   const PrsProperties& theProps,
                                   const quorvane::handle<MeshData_ScalarProperty>& theProp)
{
  const SplitTexel aTexels(theProp, theProps.NbSteps);
  const bool isFlat = theArray->HasVertexNormals() && theProps.IsFlatShading;
  const bool isNodeNormals = theArray->HasVertexNormals() && !theProps.IsFlatShading && theAdaptor.HasNormals();
  const bool toShrink = isShrink(theProps);
  const bool isIdentity = theTrsf.Form() == gp_Identity;
  const bool toMapUV = theProps.ToMapUV && theAdaptor.HasUV();
  const bool toMapColors = theProps.ToMapColors && theAdaptor.HasColors();

  NCollection_Vec4<int> anElem;
  for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
  {
    theAdaptor.ElementOriented(anElem, anElemIter);
    NCollection_Vec3<float> aFlatNorm;
    if (isFlat)
    {
      const NCollection_Vec3<float> aP0(theAdaptor.NodePosition(anElem[0]));
      const NCollection_Vec3<float> aP1(theAdaptor.NodePosition(anElem[1]));
      const NCollection_Vec3<float> aP2(theAdaptor.NodePosition(anElem[2]));
      aFlatNorm = NCollection_Vec3<float>::Cross(aP1 - aP0, aP2 - aP0);
      const float aLen = aFlatNorm.Modulus();
      if (aLen == 0.0f)
        continue;
      aFlatNorm /= aLen;
    }
    const NCollection_Vec3<float> aCenter = toShrink ? calculateCenter(theAdaptor, anElem) : NCollection_Vec3<float>();

    int aCorners[6] = {anElem[0], anElem[1], anElem[2], -1, -1, -1};
    int aNbCorners = 3;
    if (anElem[3] != -1)
    {
      const int aQuad[6] = {anElem[2], anElem[0], anElem[1], anElem[0], anElem[2], anElem[3]};
      std::copy(aQuad, aQuad + 6, aCorners);
      aNbCorners = 6;
    }
    for (int aCornerIter = 0; aCornerIter < aNbCorners; ++aCornerIter)
    {
      const int aNode = aCorners[aCornerIter];
      NCollection_Vec3<float> aPos(theAdaptor.NodePosition(aNode));
      if (toShrink)
        aPos = (aPos - aCenter) * theProps.ShrinkFactor + aCenter;

      int aVertex = 0;
      if (isFlat || isNodeNormals)
      {
        NCollection_Vec3<float> aNorm = aFlatNorm;
        if (isNodeNormals)
        {
          theAdaptor.NodeNormal(aNorm, aNode);
          if (theAdaptor.IsReversed)
            aNorm = -aNorm;
        }
        if (!isIdentity)
          aVertex = pushVertPosNorm(*theArray, aPos, aNorm, theTrsf);
        else
          aVertex = theArray->AddVertex(aPos, aNorm);
      }
      else if (!isIdentity)
      {
        gp_Pnt aPnt(aPos.x(), aPos.y(), aPos.z());
        aPnt.Transform(theTrsf);
        aVertex = theArray->AddVertex(aPnt);
      }
      else
      {
        aVertex = theArray->AddVertex(aPos);
      }

      if (!theProps.Property.IsNull())
      {
        const int aValueIndex = aTexels.IsElemental() ? theAdaptor.ElementValueIndex(anElemIter) : aNode;
        const NCollection_Vec2<float> aTexel = aTexels.Texel(aValueIndex);
        theArray->SetVertexTexel(aVertex, aTexel.x(), aTexel.y());
      }
      else if (toMapUV)
      {
        const NCollection_Vec2<float> aUV = theAdaptor.NodeUV(aNode);
        theArray->SetVertexTexel(aVertex, aUV.x(), theProps.IsTopDown ? 1.0f - aUV.y() : aUV.y());
      }
      else if (toMapColors)
      {
        theArray->SetVertexColor(aVertex, theAdaptor.NodeColor(aNode));
      }
    }
  }
}

// Colours and the colour scale ---------------------------------------------------

template <class AdaptorT>
void MeshPrsBuilder::mapNodalColors(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                    const AdaptorT& theAdaptor,
                                    const MeshData_DataRange& theRange,
                                    const int theFirstVertex)
{
  if constexpr (AdaptorT::CanHaveColors)
  {
    if (!theArray->HasVertexColors() || !theAdaptor.HasColors())
      return;
    for (int aNode = theRange.NodeLower; aNode <= theRange.NodeUpper; ++aNode)
    {
      theArray->SetVertexColor(theFirstVertex + aNode - theRange.NodeLower, darkenedColor(theAdaptor.NodeColor(aNode)));
    }
  }
}

void MeshPrsBuilder::mapNodalProps(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                   const MeshData_DataRange& theRange,
                                   const PrsProperties& theProps,
                                   const quorvane::handle<MeshData_ScalarProperty>& theProp,
                                   const int theFirstVertex)
{
  if (!theArray->HasVertexTexels() || theProp.IsNull()
   || theProp->myMapping == MeshData_Property::MappingType_Elemental || !theProp->HasRange())
    return;

  double aMin = theProp->myMinValue, aMax = theProp->myMaxValue;
  widenIntensityRange(*theProp, aMin, aMax);
  const double aRange = aMax - aMin;
  const int aNbSteps = theProps.NbSteps;
  for (int aNode = theRange.NodeLower; aNode <= theRange.NodeUpper; ++aNode)
  {
    const double aValue = theProp->myValues.Value(aNode);
    const int aVertex = theFirstVertex + aNode - theRange.NodeLower;
    if (std::isnan(aValue) || aRange <= THE_MIN_RANGE)
      theArray->SetVertexTexel(aVertex, 0.25, 0.25);
    else
      theArray->SetVertexTexel(aVertex, ((aValue - aMin) / aRange * (aNbSteps - 1) + 0.5) / aNbSteps, 0.75);
  }
}

quorvane::handle<Graphic3d_Texture2D> MeshPrsBuilder::CreateColorscaleTexture(const int theNbSteps,
                                                                              const bool theIsGray,
                                                                              const double theMin,
                                                                              const double theMax,
                                                                              const bool theIsReversed)
{
  typedef NCollection_Vec3<double> Rgb;
  Rgb aStart = theIsGray ? Rgb(0.0, 0.0, 0.0) : Rgb(0.0, 0.0, 1.0);
  const Rgb aMiddle = theIsGray ? Rgb(0.5, 0.5, 0.5) : Rgb(0.0, 1.0, 0.0);
  Rgb anEnd = theIsGray ? Rgb(1.0, 1.0, 1.0) : Rgb(1.0, 0.0, 0.0);
  if (theIsReversed)
    std::swap(aStart, anEnd);

  // g divides by N - 1
  if (theNbSteps < 2)
    return quorvane::handle<Graphic3d_Texture2D>();
  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  if (!anImage->InitTrash(Image_Format_RGBA, Standard_Size(theNbSteps), 2))
    return quorvane::handle<Graphic3d_Texture2D>();
  anImage->SetTopDown(false);

  const double aSpan = std::max(theMax - theMin, 0.01);
  const double aMid = theMin + aSpan / 2.0;
  // bottom-up: the grey row comes first in memory, the scale row second
  Standard_Byte* aGreyRow = anImage->ChangeData();
  Standard_Byte* aScaleRow = aGreyRow + anImage->SizeRowBytes();
  for (int aCol = 0; aCol < theNbSteps; ++aCol)
  {
    const double aPos = double(aCol) / double(theNbSteps - 1);
    Rgb aColor(0.5, 0.5, 0.5);
    if (aPos >= theMin && aPos <= theMax)
    {
      const double aT = 2.0 * (aPos - theMin) / aSpan;
      if (aPos < aMid)
        aColor = aMiddle * aT + aStart * (1.0 - aT);
      else
        aColor = anEnd * (aT - 1.0) + aMiddle * (2.0 - aT);
    }
    Standard_Byte* aScale = aScaleRow + 4 * aCol;
    Standard_Byte* aGrey = aGreyRow + 4 * aCol;
    for (int aComp = 0; aComp < 3; ++aComp)
    {
      aScale[aComp] = Standard_Byte(aColor[aComp] * 255.0);
      aGrey[aComp] = 127;
    }
    aScale[3] = 255;
    aGrey[3] = 255;
  }

  quorvane::handle<MeshPrsTexture> aTexture = new MeshPrsTexture(anImage);
  aTexture->GetParams()->SetModulate(true);
  aTexture->GetParams()->SetFilter(Graphic3d_TOTF_BILINEAR);
  return aTexture;
}

// The six views share every template; the colour writer has no triangulation instance.
#define MESHPRS_INSTANTIATE_SHADED(AdaptorT)                                                                        \
  template void MeshPrsBuilder::AddShadedMesh<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfTriangles>&,       \
                                                        const AdaptorT&, const TopLoc_Location&,                   \
                                                        const MeshData_DataRange&, const PrsProperties&, PrsTriInfo&); \
  template void MeshPrsBuilder::ReconstructNormals<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfTriangles>&,  \
                                                             const AdaptorT&, const MeshData_DataRange&, const int); \
  template void MeshPrsBuilder::addVerticesPos<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfPrimitives>&,     \
                                                         const AdaptorT&, const int, const int);                   \
  template void MeshPrsBuilder::addVerticesPosNorm<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfPrimitives>&, \
                                                             const AdaptorT&, const int, const int);               \
  template void MeshPrsBuilder::addVerticesPosUv<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfPrimitives>&,   \
                                                           const AdaptorT&, const int, const int, const bool);     \
  template void MeshPrsBuilder::addVerticesPosNormUv<AdaptorT>(                                                    \
    const quorvane::handle<Graphic3d_ArrayOfPrimitives>&, const AdaptorT&, const int, const int, const bool);      \
  template NCollection_Vec3<float> MeshPrsBuilder::calculateCenter<AdaptorT>(const AdaptorT&,                      \
                                                                             const NCollection_Vec4<int>&);
#define MESHPRS_INSTANTIATE_COLORS(AdaptorT)                                                                        \
  template void MeshPrsBuilder::mapNodalColors<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfPrimitives>&,     \
                                                         const AdaptorT&, const MeshData_DataRange&, const int);

MESHPRS_INSTANTIATE_SHADED(MeshData_Adaptor<MeshData_Data>)
MESHPRS_INSTANTIATE_SHADED(MeshData_Adaptor<Poly_Triangulation>)
MESHPRS_INSTANTIATE_SHADED(MeshData_AdaptorTetrahedra)
MESHPRS_INSTANTIATE_SHADED(MeshData_AdaptorPyramids)
MESHPRS_INSTANTIATE_SHADED(MeshData_AdaptorPrisms)
MESHPRS_INSTANTIATE_SHADED(MeshData_AdaptorHexahedra)
MESHPRS_INSTANTIATE_COLORS(MeshData_Adaptor<MeshData_Data>)
MESHPRS_INSTANTIATE_COLORS(MeshData_AdaptorTetrahedra)
MESHPRS_INSTANTIATE_COLORS(MeshData_AdaptorPyramids)
MESHPRS_INSTANTIATE_COLORS(MeshData_AdaptorPrisms)
MESHPRS_INSTANTIATE_COLORS(MeshData_AdaptorHexahedra)
