#ifndef OpenNurbsModel_HeaderFile
#define OpenNurbsModel_HeaderFile

// 3DM files through a small model of our own, shaped after the openNURBS
// calls the 3DM reader needs: the file's header and version, its property,
// settings, material, layer and object tables, object attributes and the
// meshes objects carry. What the reader does not need (curves, surfaces,
// B-Rep topology, annotations, history, user data) is skipped by length.
//
// Every length and count read from a file is checked against the bytes its
// enclosing chunk still holds before anything is allocated; compressed
// buffers are inflated to their declared size only, and that size must stay
// within a fixed ratio of the compressed bytes. The layout notes are in
// docs/3dm.md.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

//! Receives the warnings of the reading routines.
class ON_TextLog
{
public:
  virtual ~ON_TextLog() = default;
  virtual void AppendText(const char* theText) = 0;
};

struct ON_UUID
{
  unsigned char Bytes[16] = {};
  bool IsNil() const;
  bool operator==(const ON_UUID& theOther) const;
};

//! Colour bytes as openNURBS keeps them; the alpha byte is a transparency
//! (0 opaque).
struct ON_Color
{
  unsigned char R = 0, G = 0, B = 0, A = 0;
  int Red() const { return R; }
  int Green() const { return G; }
  int Blue() const { return B; }
  int Alpha() const { return A; }
  double FractionRed() const { return R / 255.0; }
  double FractionGreen() const { return G / 255.0; }
  double FractionBlue() const { return B / 255.0; }
};

class ON_UnitSystem
{
public:
  enum : int
  {
    None = 0,
    CustomUnits = 11,
    Unset = 255
  };
  int UnitSystem = None;
  double MetersPerCustomUnit = 1.0;

  //! Metres per model unit: the table value for a standard unit, the file's
  //! factor for custom units; 0 when the model has no usable length unit
  //! (none, unset, unknown, or a custom factor that is not positive and finite).
  double MetersPerUnit() const;
};

//! Leaves the new items of a resized array unset: the arrays of a mesh are
//! filled whole from the file, so zeroing them first would only cost time.
template <class T>
struct ON_UnsetAllocator : std::allocator<T>
{
  template <class U>
  struct rebind
  {
    typedef ON_UnsetAllocator<U> other;
  };
  ON_UnsetAllocator() = default;
  template <class U>
  ON_UnsetAllocator(const ON_UnsetAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* thePtr) noexcept(std::is_nothrow_default_constructible<U>::value)
  {
    ::new (static_cast<void*>(thePtr)) U;
  }
  template <class U, class... Args>
  void construct(U* thePtr, Args&&... theArgs)
  {
    ::new (static_cast<void*>(thePtr)) U(std::forward<Args>(theArgs)...);
  }
};

template <class T>
using ON_Array = std::vector<T, ON_UnsetAllocator<T>>;

struct ON_MeshFace
{
  int vi[4] = { 0, 0, 0, 0 };
  bool IsQuad() const { return vi[2] != vi[3]; }
};

//! A large array left as the file holds it, within the model's image of the
//! file (valid while the model lives): inflated once, where it is used.
struct ON_PackedArray
{
  const unsigned char* Bytes = nullptr; //!< the zlib stream, or the raw bytes
  uint32_t PackedSize = 0;
  uint32_t Size = 0; //!< bytes once inflated
  uint32_t Crc = 0;  //!< of the inflated bytes
  bool IsCompressed = false;

  //! Inflates the array into theDest (Size bytes); false when the stream
  //! does not give Size bytes or their CRC differs.
  bool Unpack(unsigned char* theDest) const;
};

class ON_Mesh
{
public:
  int VertexCount = 0;
  //! Set when positions left packed turned out broken: the mesh is lost to
  //! corruption, as a mesh found broken while reading would be.
  mutable bool IsBroken = false;
  ON_Array<float> V;        //!< single-precision positions, 3 per vertex (empty when left packed)
  ON_PackedArray PackedV;   //!< the positions when they are many, left packed until GetVertices()
  ON_Array<float> N;        //!< normals, 3 per vertex
  ON_Array<float> T;        //!< texture coordinates, 2 per vertex
  ON_Array<ON_Color> C;     //!< vertex colours
  //! The faces as the file stores them, within the model's image of the file
  //! (valid while the model lives): four indices of FaceIndexSize bytes each
  //! (1, 2 or 4), little-endian.
  const unsigned char* FaceBytes = nullptr;
  int FaceIndexSize = 4;
  int NbFaces = 0;

  int FaceCount() const { return NbFaces; }
  ON_MeshFace Face(const int theIndex) const
  {
    ON_MeshFace aFace;
    const unsigned char* aBytes = FaceBytes + size_t(theIndex) * 4 * size_t(FaceIndexSize);
    for (int aCorner = 0; aCorner < 4; ++aCorner, aBytes += FaceIndexSize)
    {
      if (FaceIndexSize == 1)
        aFace.vi[aCorner] = aBytes[0];
      else if (FaceIndexSize == 2)
        aFace.vi[aCorner] = int(aBytes[0]) | (int(aBytes[1]) << 8);
      else
        aFace.vi[aCorner] = int(uint32_t(aBytes[0]) | (uint32_t(aBytes[1]) << 8) | (uint32_t(aBytes[2]) << 16)
                                | (uint32_t(aBytes[3]) << 24));
    }
    return aFace;
  }
  bool HasSinglePrecisionVertices() const
  {
    return VertexCount > 0
        && (PackedV.Bytes != nullptr ? PackedV.Size : V.size() * sizeof(float)) == size_t(VertexCount) * 12;
  }
  //! Writes the positions into theDest (3 floats per vertex); false when
  //! they were left packed and turn out broken (IsBroken is then set).
  bool GetVertices(float* theDest) const;
  bool HasVertexNormals() const { return N.size() == size_t(VertexCount) * 3 && VertexCount > 0; }
  bool HasTextureCoordinates() const { return T.size() == size_t(VertexCount) * 2 && VertexCount > 0; }
  bool HasVertexColors() const { return C.size() == size_t(VertexCount) && VertexCount > 0; }
};

struct ON_Texture
{
  enum : int
  {
    BitmapTexture = 1
  };
  enum : int
  {
    DecalMode = 2
  };
  int Type = BitmapTexture;
  int Mode = 0;
  std::string FullPath; //!< UTF-8
};

//! One entry of a material's channel list: B-Rep faces whose material
//! channel is the entry's place in the list (counted from 1) take the material
//! of that id.
struct ON_MaterialChannel
{
  ON_UUID Id;
  int Channel = 0;
};

class ON_Material
{
public:
  ON_UUID Id; //!< the component id; never nil once read (a nil or repeated id gets a fresh one)
  std::vector<ON_MaterialChannel> MaterialChannels;
  std::string Name; //!< UTF-8
  ON_Color Ambient, Diffuse, Emission, Specular;
  double Transparency = 0.0;
  std::vector<ON_Texture> Textures;
  bool IsDecoded = true; //!< false for a record of a layout not read (no colours)
};

class ON_Layer
{
public:
  int Index = -1; //!< position in the layer table
  std::string Name; //!< UTF-8
  int RenderMaterialIndex = -1;
};

class ON_3dmObjectAttributes
{
public:
  enum : int
  {
    MaterialFromLayer = 0,
    MaterialFromObject = 1,
    MaterialFromParent = 3
  };
  enum : int
  {
    InstanceDefinitionObject = 3 //!< a member of a block definition
  };
  std::string Name; //!< UTF-8
  int LayerIndex = 0;
  int MaterialIndex = -1;
  int MaterialSource = MaterialFromLayer;
  int Mode = 0;
};

struct ON_BrepFace
{
  int MaterialChannel = 0; //!< 0 for the object's own material
  int RenderMesh = -1;     //!< position of the face's render mesh in ON_Brep::RenderMeshes, -1 for none
};

//! What the reader needs of a B-Rep: its faces' material channels and the
//! render meshes cached with them.
class ON_Brep
{
public:
  std::vector<ON_BrepFace> Faces;
  std::vector<ON_Mesh> RenderMeshes; //!< those of the faces that have one, in face order

  //! The render meshes, one entry per face (null where a face has none); no
  //! entry at all when no face has one. Returns the number of entries.
  int GetMesh(std::vector<const ON_Mesh*>& theMeshes) const;
};

//! One object of the object table: its geometry kind, the mesh it carries
//! (a mesh object's own mesh, or the render mesh cached with an extrusion),
//! the render meshes cached with a B-Rep, and its attributes.
class ON_ModelGeometryComponent
{
public:
  enum Kind : int
  {
    Kind_Mesh,
    Kind_Brep,
    Kind_Extrusion,
    Kind_Other
  };
  Kind GeometryKind = Kind_Other;
  ON_Mesh Mesh;
  ON_Brep Brep;
  bool HasExtrusionMesh = false; //!< whether an extrusion's mesh cache holds a render mesh (kept in Mesh)
  bool HasAttributes = false;
  ON_3dmObjectAttributes Attributes;

  //! The render mesh of an extrusion's mesh cache, null when it holds none.
  const ON_Mesh* ExtrusionRenderMesh() const { return HasExtrusionMesh ? &Mesh : nullptr; }
};

class ONX_Model
{
public:
  //! Reads a whole file; false (with a reason sent to theLog) when its header
  //! or version is not one of a 3DM file, or it cannot be opened. A broken
  //! record is left out with a warning naming it; RecordsLost() counts them.
  bool Read(const char* thePath, ON_TextLog* theLog);

  //! Reads from memory (the model keeps a copy); same rules as Read.
  bool ReadBytes(const unsigned char* theData, size_t theSize, ON_TextLog* theLog);

  //! Forgets everything read, keeps the memory limit.
  void Clear();

  ONX_Model() = default;
  ONX_Model(ONX_Model&&) = default;
  ONX_Model& operator=(ONX_Model&&) = default;

  //! Bytes one object's arrays may take at most (0: no limit of the caller's).
  void SetMemoryLimit(const uint64_t theBytes) { myMemoryLimit = theBytes; }

  int FileVersion() const { return myVersion; }
  const std::string& Notes() const { return myNotes; }
  const std::string& ApplicationName() const { return myApplication; }
  const ON_UnitSystem& ModelUnitSystem() const { return myUnits; }
  const std::vector<ON_Material>& Materials() const { return myMaterials; }
  const std::vector<ON_Layer>& Layers() const { return myLayers; }
  const std::deque<ON_ModelGeometryComponent>& Objects() const { return myObjects; }
  //! The objects, for a caller that takes them out one by one as it converts
  //! them (their arrays then go as the caller's own copies come).
  std::deque<ON_ModelGeometryComponent>& ChangeObjects() { return myObjects; }
  int RecordsLost() const { return myNbLost; }

  //! The render material the attributes select (from the object, or from its
  //! layer), null for none.
  const ON_Material* RenderMaterialFromAttributes(const ON_3dmObjectAttributes& theAttribs) const;
  //! The layer of the attributes, null when its index is out of the table.
  const ON_Layer* LayerFromAttributes(const ON_3dmObjectAttributes& theAttribs) const;
  const ON_Material* RenderMaterialFromId(const ON_UUID& theId) const;

private:
  friend class ON_ArchiveReader;
  //! Reads the image of a whole file, which the model keeps (meshes refer to it).
  bool readImage(std::unique_ptr<unsigned char[]> theImage, size_t theSize, ON_TextLog* theLog);

  std::unique_ptr<unsigned char[]> myImage; //!< the file's bytes
  int myVersion = 0;
  std::string myNotes;
  std::string myApplication;
  ON_UnitSystem myUnits;
  std::vector<ON_Material> myMaterials;
  std::vector<ON_Layer> myLayers;
  std::deque<ON_ModelGeometryComponent> myObjects;
  int myNbLost = 0;
  uint64_t myMemoryLimit = 0;
  mutable std::unordered_map<std::string, size_t> myMaterialIndex; //!< material positions by id, made on demand
};

//! UTF-16 code units to UTF-8 (through the kernel's string conversion).
std::string ON_Utf16ToUtf8(const std::u16string& theText);

#endif
