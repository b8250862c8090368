#include <gltf/GltfTriangulation.h>

#include <MeshData_Tools.h>
#include <common/MeshReaderTools.h>

#include <Bnd_Box.hxx>
#include <Message.hxx>

#include <cstring>

namespace
{
  //! Bytes per element of the arrays that are read, when the accessor has no stride.
  const Standard_Integer THE_VEC3_SIZE = 12;
  const Standard_Integer THE_VEC2_SIZE = 8;

  //! More indices than this would make more than 2,147,483,647 triangles.
  const int64_t THE_MAX_INDICES = 6442450943LL;
  //! Node arrays are indexed by 32-bit signed integers.
  const int64_t THE_MAX_NODES = 2147483648LL;

  template <class T>
  T readValue(const Standard_Byte* theData)
  {
    T aValue;
    std::memcpy(&aValue, theData, sizeof(T));
    return aValue;
  }

  //! Sizes theArray for theCount items: emptied, one block when it has none.
  template <class VectorT>
  void prepareArray(VectorT& theArray, const int64_t theCount)
  {
    theArray.Clear();
    if (theArray.Increment() == 0 && theCount > 0)
      theArray.SetIncrement(Standard_Integer(theCount));
  }
}

void GltfTriangulation::reset()
{
  myMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
}

bool GltfTriangulation::load(const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& theMesh)
{
  if (!RWGltf_PrimitiveArrayReader::load(theMesh) || myMesh.IsNull() || myMesh->myPositions.IsEmpty())
  {
    myMesh.Nullify();
    return false;
  }
  if (myMesh->myElements.IsEmpty() && theMesh->PrimitiveMode() == RWGltf_GltfPrimitiveMode_Triangles)
  {
    // without indices every three positions make a triangle
    const Standard_Integer aNbNodes = myMesh->myPositions.Length();
    const Standard_Integer aNbTris = aNbNodes / 3;
    prepareArray(myMesh->myElements, aNbTris);
    for (Standard_Integer aTri = 0; aTri < aNbTris; ++aTri)
      myMesh->myElements.Append(NCollection_Vec4<int>(3 * aTri, 3 * aTri + 1, 3 * aTri + 2, -1));
  }
  // A float of the file may be infinite or not a number, or overflow once converted to the working unit.
  MeshReaderTools::WarnNonFinite("glTF", MeshData_Tools::RemoveNonFiniteNodes(*myMesh));
  myMesh->myName = theMesh->Name();
  if (myMesh->NbNodes() == 0)
  {
    Bnd_Box aBox;
    myMesh->AddBoundingBox(aBox, gp_Trsf());
    myMesh->SetPolyTriAsBoundingBox(aBox);
  }
  return true;
}

template <class ConvertT>
bool GltfTriangulation::readVec3(std::istream& theStream, const TCollection_AsciiString& theName,
                                 const RWGltf_GltfAccessor& theAccessor,
                                 MeshData_DataVector<NCollection_Vec3<float>>& theArray, const ConvertT& theConvert)
{
  if (theAccessor.Type != RWGltf_GltfAccessorLayout_Vec3 || theAccessor.ComponentType != RWGltf_GltfAccessorCompType_Float32)
    return true;
  if (theAccessor.Count >= THE_MAX_NODES)
  {
    reportError(TCollection_AsciiString("Buffer '") + theName + "' defines too big array.");
    return false;
  }
  prepareArray(theArray, theAccessor.Count);
  const Standard_Integer aStride = theAccessor.ByteStride != 0 ? theAccessor.ByteStride : THE_VEC3_SIZE;
  if (!ReadStrided(theStream, theAccessor.Count, aStride, THE_VEC3_SIZE, [&](const Standard_Byte* theData) {
        theArray.Append(theConvert(readValue<NCollection_Vec3<float>>(theData)));
      }))
  {
    reportError(TCollection_AsciiString("Buffer '") + theName + "' reading error.");
    return false;
  }
  return true;
}

bool GltfTriangulation::readBuffer(std::istream& theStream, const TCollection_AsciiString& theName,
                                   const RWGltf_GltfAccessor& theAccessor, const RWGltf_GltfArrayType theType,
                                   const RWGltf_GltfPrimitiveMode theMode)
{
  if (theMode != RWGltf_GltfPrimitiveMode_Triangles)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Buffer '") + theName
                                      + "' skipped unsupported primitive array.", Message_Warning);
    return true;
  }
  switch (theType)
  {
    case RWGltf_GltfArrayType_Indices:
    {
      Standard_Integer aDefStride = 0;
      switch (theAccessor.ComponentType)
      {
        case RWGltf_GltfAccessorCompType_UInt8:  aDefStride = 1; break;
        case RWGltf_GltfAccessorCompType_UInt16: aDefStride = 2; break;
        case RWGltf_GltfAccessorCompType_UInt32: aDefStride = 4; break;
        default: break;
      }
      if (theAccessor.Type != RWGltf_GltfAccessorLayout_Scalar || aDefStride == 0)
        return true;
      if (theAccessor.Count > THE_MAX_INDICES)
      {
        reportError(TCollection_AsciiString("Buffer '") + theName + "' defines too big array.");
        return false;
      }
      const int64_t aNbTris = theAccessor.Count / 3;
      prepareArray(myMesh->myElements, aNbTris);
      const int64_t aNbNodes = myMesh->myPositions.Length();
      const RWGltf_GltfAccessorCompType aType = theAccessor.ComponentType;
      int64_t aCorners[3] = {0, 0, 0};
      int aCorner = 0;
      const Standard_Integer aStride = theAccessor.ByteStride != 0 ? theAccessor.ByteStride : aDefStride;
      // surplus indices (a count that is no multiple of 3) are not read
      if (!ReadStrided(theStream, aNbTris * 3, aStride, aDefStride, [&](const Standard_Byte* theData) {
            aCorners[aCorner++] = ReadIndex(theData, aType);
            if (aCorner < 3)
              return;
            aCorner = 0;
            for (const int64_t aNode : aCorners)
            {
              if (aNode < 0 || aNode >= aNbNodes || aNode > int64_t(INT32_MAX))
              {
                // the triple is dropped: a degenerate element would pass for a real one
                reportError(TCollection_AsciiString("Buffer '") + theName + "' refers to invalid indices.");
                return;
              }
            }
            myMesh->myElements.Append(NCollection_Vec4<int>(int(aCorners[0]), int(aCorners[1]), int(aCorners[2]), -1));
          }))
      {
        reportError(TCollection_AsciiString("Buffer '") + theName + "' reading error.");
        return false;
      }
      return true;
    }
    case RWGltf_GltfArrayType_Position:
    {
      if (myCoordSysConverter.IsEmpty())
        return readVec3(theStream, theName, theAccessor, myMesh->myPositions,
                        [](const NCollection_Vec3<float>& theVec) { return theVec; });
      return readVec3(theStream, theName, theAccessor, myMesh->myPositions, [this](const NCollection_Vec3<float>& theVec) {
        gp_XYZ aPos(theVec.x(), theVec.y(), theVec.z());
        myCoordSysConverter.TransformPosition(aPos);
        return NCollection_Vec3<float>(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
      });
    }
    case RWGltf_GltfArrayType_Normal:
    {
      // normals turn with the axes but are not scaled
      return readVec3(theStream, theName, theAccessor, myMesh->myNormals, [this](const NCollection_Vec3<float>& theVec) {
        NCollection_Vec3<float> aNorm = theVec;
        myCoordSysConverter.TransformNormal(aNorm);
        return aNorm;
      });
    }
    case RWGltf_GltfArrayType_TCoord0:
    {
      if (theAccessor.Type != RWGltf_GltfAccessorLayout_Vec2 || theAccessor.ComponentType != RWGltf_GltfAccessorCompType_Float32)
        return true;
      if (theAccessor.Count >= THE_MAX_NODES)
      {
        reportError(TCollection_AsciiString("Buffer '") + theName + "' defines too big array.");
        return false;
      }
      prepareArray(myMesh->myUVs, theAccessor.Count);
      const Standard_Integer aStride = theAccessor.ByteStride != 0 ? theAccessor.ByteStride : THE_VEC2_SIZE;
      if (!ReadStrided(theStream, theAccessor.Count, aStride, THE_VEC2_SIZE, [&](const Standard_Byte* theData) {
            const NCollection_Vec2<float> anUV = readValue<NCollection_Vec2<float>>(theData);
            // glTF puts the image origin at the top left
            myMesh->myUVs.Append(NCollection_Vec2<float>(anUV.x(), 1.0f - anUV.y()));
          }))
      {
        reportError(TCollection_AsciiString("Buffer '") + theName + "' reading error.");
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
