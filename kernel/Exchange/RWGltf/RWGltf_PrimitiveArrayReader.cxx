#include <RWGltf_PrimitiveArrayReader.hxx>

#include <Message.hxx>
#include <OSD_OpenFile.hxx>

#include <cstring>
#include <streambuf>

namespace
{
  //! Read-only stream buffer over bytes held in memory.
  class MemoryStreamBuffer : public std::streambuf
  {
  public:
    MemoryStreamBuffer(const char* theData, const Standard_Size theSize)
    {
      char* aBegin = const_cast<char*>(theData);
      setg(aBegin, aBegin, aBegin + theSize);
    }
  };

  template <class T>
  T readValue(const Standard_Byte* theData)
  {
    T aValue;
    std::memcpy(&aValue, theData, sizeof(T));
    return aValue;
  }

}

RWGltf_PrimitiveArrayReader::RWGltf_PrimitiveArrayReader()
: myMode(RWGltf_GltfPrimitiveMode_UNKNOWN)
{
}

void RWGltf_PrimitiveArrayReader::reportError(const TCollection_AsciiString& theText)
{
  Message::DefaultMessenger()->Send(myErrorPrefix + theText, Message_Fail);
}

void RWGltf_PrimitiveArrayReader::reset()
{
  myPositions.Clear();
  myNormals.Clear();
  myUVs.Clear();
  myTriangles.Clear();
  myMode = RWGltf_GltfPrimitiveMode_UNKNOWN;
}

bool RWGltf_PrimitiveArrayReader::load(const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& theMesh)
{
  if (theMesh.IsNull())
    return false;
  myMode = theMesh->PrimitiveMode();
  for (NCollection_Sequence<RWGltf_GltfPrimArrayData>::Iterator anIter(theMesh->Data()); anIter.More(); anIter.Next())
  {
    const RWGltf_GltfPrimArrayData& aData = anIter.Value();
    if (!aData.StreamData.IsNull())
    {
      if (aData.StreamOffset < 0 || aData.StreamLength < 0
       || Standard_Size(aData.StreamOffset) > aData.StreamData->Size()
       || Standard_Size(aData.StreamLength) > aData.StreamData->Size() - Standard_Size(aData.StreamOffset))
      {
        reportError(TCollection_AsciiString("Buffer '") + theMesh->Id() + "' refers to data outside of its buffer.");
        return false;
      }
      MemoryStreamBuffer aBuffer(reinterpret_cast<const char*>(aData.StreamData->Data()) + aData.StreamOffset,
                                 Standard_Size(aData.StreamLength));
      std::istream aStream(&aBuffer);
      if (!readBuffer(aStream, theMesh->Id(), aData.Accessor, aData.Type, theMesh->PrimitiveMode()))
        return false;
      continue;
    }

    if (aData.StreamUri.IsEmpty())
    {
      reportError(TCollection_AsciiString("Buffer '") + theMesh->Id() + "' has no data source.");
      return false;
    }
    if (mySharedStream.Path != aData.StreamUri || !mySharedStream.Stream.is_open())
    {
      mySharedStream.Stream.close();
      mySharedStream.Stream.clear();
      mySharedStream.Path = aData.StreamUri;
      OSD_OpenStream(mySharedStream.Stream, aData.StreamUri.ToCString(), std::ios::in | std::ios::binary);
      if (!mySharedStream.Stream.is_open())
      {
        mySharedStream.Path.Clear();
        reportError(TCollection_AsciiString("Buffer '") + theMesh->Id() + "' refers to file '" + aData.StreamUri
                    + "' which cannot be opened.");
        return false;
      }
    }
    mySharedStream.Stream.clear();
    if (!mySharedStream.Stream.seekg(std::streamoff(aData.StreamOffset), std::ios::beg))
    {
      reportError(TCollection_AsciiString("Buffer '") + theMesh->Id() + "' refers to invalid offset.");
      return false;
    }
    if (!readBuffer(mySharedStream.Stream, theMesh->Id(), aData.Accessor, aData.Type, theMesh->PrimitiveMode()))
      return false;
  }
  return true;
}

quorvane::handle<Poly_Triangulation> RWGltf_PrimitiveArrayReader::result()
{
  const Standard_Integer aNbNodes = myPositions.Length();
  if (aNbNodes == 0)
    return quorvane::handle<Poly_Triangulation>();
  if (myTriangles.IsEmpty() && myMode == RWGltf_GltfPrimitiveMode_Triangles)
  {
    for (Standard_Integer aNode = 0; aNode + 2 < aNbNodes; aNode += 3)
      myTriangles.Append(Poly_Triangle(aNode + 1, aNode + 2, aNode + 3));
  }
  const bool hasNormals = myNormals.Length() == aNbNodes;
  const bool hasUVs = myUVs.Length() == aNbNodes;
  quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNbNodes, myTriangles.Length(), hasUVs, hasNormals);
  for (Standard_Integer aNode = 0; aNode < aNbNodes; ++aNode)
  {
    const Graphic3d_Vec3& aPos = myPositions.Value(aNode);
    aMesh->SetNode(aNode + 1, gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
    if (hasNormals)
      aMesh->SetNormal(aNode + 1, myNormals.Value(aNode));
    if (hasUVs)
      aMesh->SetUVNode(aNode + 1, gp_Pnt2d(myUVs.Value(aNode).x(), myUVs.Value(aNode).y()));
  }
  for (Standard_Integer aTri = 0; aTri < myTriangles.Length(); ++aTri)
    aMesh->SetTriangle(aTri + 1, myTriangles.Value(aTri));
  return aMesh;
}

bool RWGltf_PrimitiveArrayReader::readBuffer(std::istream& theStream, const TCollection_AsciiString& theName,
                                             const RWGltf_GltfAccessor& theAccessor,
                                             const RWGltf_GltfArrayType theType,
                                             const RWGltf_GltfPrimitiveMode theMode)
{
  if (theMode != RWGltf_GltfPrimitiveMode_Triangles)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Buffer '") + theName
                                      + "' skipped unsupported primitive array.", Message_Warning);
    return true;
  }
  const TCollection_AsciiString aReadError = TCollection_AsciiString("Buffer '") + theName + "' reading error.";
  const TCollection_AsciiString aTooBig = TCollection_AsciiString("Buffer '") + theName + "' defines too big array.";
  switch (theType)
  {
    case RWGltf_GltfArrayType_Indices:
    {
      const Standard_Integer aSize = RWGltf_GltfAccessorCompSize(theAccessor.ComponentType);
      if (theAccessor.Type != RWGltf_GltfAccessorLayout_Scalar
       || theAccessor.ComponentType == RWGltf_GltfAccessorCompType_Float32
       || theAccessor.ComponentType == RWGltf_GltfAccessorCompType_Int8
       || theAccessor.ComponentType == RWGltf_GltfAccessorCompType_Int16 || aSize == 0)
        return true;
      const int64_t aNbTris = theAccessor.Count / 3;
      if (aNbTris > int64_t(INT32_MAX))
      {
        reportError(aTooBig);
        return false;
      }
      const int64_t aNbNodes = myPositions.Length();
      int64_t aCorner[3] = {0, 0, 0};
      int aNbCorners = 0;
      bool hasInvalid = false;
      if (!ReadStrided(theStream, aNbTris * 3, theAccessor.Stride(), aSize, [&](const Standard_Byte* theData) {
            aCorner[aNbCorners++] = ReadIndex(theData, theAccessor.ComponentType);
            if (aNbCorners < 3)
              return;
            aNbCorners = 0;
            for (int64_t anIndex : aCorner)
            {
              if (anIndex < 0 || anIndex >= aNbNodes)
              {
                hasInvalid = true;
                return;
              }
            }
            myTriangles.Append(Poly_Triangle(Standard_Integer(aCorner[0]) + 1, Standard_Integer(aCorner[1]) + 1,
                                             Standard_Integer(aCorner[2]) + 1));
          }))
      {
        reportError(aReadError);
        return false;
      }
      if (hasInvalid)
        reportError(TCollection_AsciiString("Buffer '") + theName + "' refers to invalid indices.");
      return true;
    }
    case RWGltf_GltfArrayType_Position:
    case RWGltf_GltfArrayType_Normal:
    {
      if (theAccessor.Type != RWGltf_GltfAccessorLayout_Vec3
       || theAccessor.ComponentType != RWGltf_GltfAccessorCompType_Float32)
        return true;
      if (theAccessor.Count >= int64_t(INT32_MAX))
      {
        reportError(aTooBig);
        return false;
      }
      NCollection_Vector<Graphic3d_Vec3>& anArray = theType == RWGltf_GltfArrayType_Position ? myPositions : myNormals;
      anArray.Clear();
      const bool isPosition = theType == RWGltf_GltfArrayType_Position;
      if (!ReadStrided(theStream, theAccessor.Count, theAccessor.Stride(), 12, [&](const Standard_Byte* theData) {
            Graphic3d_Vec3 aVec = readValue<Graphic3d_Vec3>(theData);
            if (isPosition)
            {
              gp_XYZ aPos(aVec.x(), aVec.y(), aVec.z());
              myCoordSysConverter.TransformPosition(aPos);
              aVec.SetValues(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
            }
            else
            {
              myCoordSysConverter.TransformNormal(aVec);
            }
            anArray.Append(aVec);
          }))
      {
        reportError(aReadError);
        return false;
      }
      return true;
    }
    case RWGltf_GltfArrayType_TCoord0:
    {
      if (theAccessor.Type != RWGltf_GltfAccessorLayout_Vec2
       || theAccessor.ComponentType != RWGltf_GltfAccessorCompType_Float32)
        return true;
      if (theAccessor.Count >= int64_t(INT32_MAX))
      {
        reportError(aTooBig);
        return false;
      }
      myUVs.Clear();
      if (!ReadStrided(theStream, theAccessor.Count, theAccessor.Stride(), 8, [&](const Standard_Byte* theData) {
            Graphic3d_Vec2 aUV = readValue<Graphic3d_Vec2>(theData);
            aUV.y() = 1.0f - aUV.y(); // glTF puts the image origin at the top left
            myUVs.Append(aUV);
          }))
      {
        reportError(aReadError);
        return false;
      }
      return true;
    }
    case RWGltf_GltfArrayType_UNKNOWN:
      return false;
    default:
      break;
  }
  return true;
}
