#ifndef PlyReaderContext_HeaderFile
#define PlyReaderContext_HeaderFile

#include <MeshData_Data.h>
#include <ply/PlyFile.h>

#include <Message_ProgressSentry.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_Vec4.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <TColStd_PackedMapOfInteger.hxx>

#include <map>
#include <memory>
#include <vector>

//! A texture coordinate met at a node; its own hasher (by node).
struct PlyReaderIndexedUV
{
  float S;
  float T;
  int Node;

  PlyReaderIndexedUV() : S(0.0f), T(0.0f), Node(-1) {}

  static Standard_Integer HashCode(const PlyReaderIndexedUV& theKey, const Standard_Integer theUpperBound)
  {
    return ::HashCode(theKey.Node, theUpperBound);
  }

  //! A coordinate that is not a number never matches.
  static Standard_Boolean IsEqual(const PlyReaderIndexedUV& theKey1, const PlyReaderIndexedUV& theKey2)
  {
    return theKey1.Node == theKey2.Node && theKey1.S == theKey2.S && theKey1.T == theKey2.T;
  }
};

//! (texture coordinate, node) to the node carrying it; entries come from
//! one incremental allocator, as there may be millions of them.
class PlyReaderUVMap : public NCollection_DataMap<PlyReaderIndexedUV, int, PlyReaderIndexedUV>
{
public:
  PlyReaderUVMap()
  : NCollection_DataMap<PlyReaderIndexedUV, int, PlyReaderIndexedUV>(1, new NCollection_IncAllocator(24600)) {}
};

//! The state of one PLY read: the callbacks registered from the header
//! append what they receive to the mesh, in file order.
class PlyReaderContext
{
public:
  PlyReaderContext(MeshData_Data* theMesh, const RWMesh_CoordinateSystemConverter& theConverter);

  //! Closes the file when still open.
  ~PlyReaderContext();

  PlyReaderContext(const PlyReaderContext&) = delete;
  PlyReaderContext& operator=(const PlyReaderContext&) = delete;

  //! Opens the outer and vertex progress scopes (the outer one has two steps with faces).
  void StartProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Closes the element progress scope and advances the outer one.
  void FinishProgress();

  //! Sends the warning of the split polygons.
  void FlushMessages() const;

  //! Closes the file (when open).
  void Close();

  static int pushVertexX(p_ply_argument theArg);
  static int pushVertexY(p_ply_argument theArg);
  static int pushVertexZ(p_ply_argument theArg);
  static int pushNormalX(p_ply_argument theArg);
  static int pushNormalY(p_ply_argument theArg);
  static int pushNormalZ(p_ply_argument theArg);
  static int pushVertexRed(p_ply_argument theArg);
  static int pushVertexGreen(p_ply_argument theArg);
  static int pushVertexBlue(p_ply_argument theArg);
  static int pushVertexAlpha(p_ply_argument theArg);
  static int pushVertexST(p_ply_argument theArg);
  static int pushNodeProp(p_ply_argument theArg);
  static int pushElemProp(p_ply_argument theArg);
  static int pushNode(p_ply_argument theArg);
  static int pushElementNodeST(p_ply_argument theArg);

  //! The values of element theElement go to the callbacks bound to its
  //! properties in blocks rather than one by one; call after binding them.
  void ReadValuesInBlocks(const char* theElement);

  //! "PLY reader error: ..." with the path given to ply_open() as user pointer.
  static void plyErrorCallback(p_ply thePly, const char* theMessage);

  //! Sends "PLY reader error: " + theMessage + "\nwhile reading file '" + thePath + "'".
  static void SendError(const char* thePath, const char* theMessage);

private:
  //! What a value is for: one per property callback above.
  enum Role
  {
    Role_None,
    Role_VertexX,
    Role_VertexY,
    Role_VertexZ,
    Role_NormalX,
    Role_NormalY,
    Role_NormalZ,
    Role_Red,
    Role_Green,
    Role_Blue,
    Role_Alpha,
    Role_ST,
    Role_NodeProp,
    Role_ElemProp,
    Role_Node,
    Role_ElementNodeST
  };

  //! A property of an element read in blocks.
  struct Slot
  {
    Role ValueRole = Role_None;
    long IData = 0;
    bool IsList = false;
  };

  //! Rows that are taken whole, rather than value by value.
  enum RowLayout
  {
    Layout_Any,       //!< value by value
    Layout_Positions, //!< x, y, z in this order; other properties unused
    Layout_Corners    //!< only a list of corners
  };

  //! Where the values of an element read in blocks have got to.
  struct ValueStream
  {
    std::vector<Slot> Slots;
    RowLayout Layout = Layout_Any;
    int Places[3] = {0, 0, 0}; //!< x, y, z within a row of Layout_Positions
    size_t Property = 0;
    long ListLength = 0;
    long ListLeft = -1; //!< items of the current list still to come, -1 before its length
  };

  static Role roleOf(p_ply_read_cb theCallback);
  static int pushArgument(p_ply_argument theArg, Role theRole);
  static int pushValues(p_ply_element theElement, const double* theValues, long theCount, void* theData);

  //! Finds the row layout of a stream from its slots.
  static void findRowLayout(ValueStream& theStream);

  //! Takes the row starting at theValues when it has a plain layout and
  //! all its theCount values are there, as the values one by one would:
  //! the values taken, 0 when the row goes value by value, -1 to stop.
  long pushRow(const ValueStream& theStream, const double* theValues, long theCount);

  //! One value of a property: theLength and theIndex as a callback's
  //! argument gives them (a list's length comes with theIndex -1).
  bool pushValue(Role theRole, long theIData, double theValue, long theLength, long theIndex);

  void completeVertex();
  bool completeFace();
  //! Gives corner theCorner of the last element the node carrying myCornerKey.
  void pushCornerUV(const int theCorner);

public:
  p_ply myPly;
  MeshData_Data* myMesh;
  RWMesh_CoordinateSystemConverter myConverter;
  int myNbVertices;
  int myNbFaces;
  int myNbSplitPolygons;
  double myX, myY, myZ;
  double myNX, myNY, myNZ;
  float myS, myT;
  NCollection_Vec4<unsigned char> myColor;
  std::vector<int> myCorners;
  int myNbCorners;
  bool myIsFaceAdded; //!< the last face gave an element (3 or 4 corners)
  PlyReaderIndexedUV myCornerKey;
  PlyReaderUVMap myUVMap;
  TColStd_PackedMapOfInteger myNodesWithUV;
  quorvane::handle<Message_ProgressIndicator> myProgress;
  std::unique_ptr<Message_ProgressSentry> myOuterScope;
  std::unique_ptr<Message_ProgressSentry> myVertexScope;
  std::unique_ptr<Message_ProgressSentry> myElementScope;
  int myNbPendingSteps; //!< progress steps not yet reported
  std::map<p_ply_element, ValueStream> myStreams;
};

#endif
