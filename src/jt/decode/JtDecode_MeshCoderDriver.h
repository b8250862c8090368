#ifndef JtDecode_MeshCoderDriver_HeaderFile
#define JtDecode_MeshCoderDriver_HeaderFile

#include "JtDecode_Int32CDP.h"
#include "JtDecode_MeshCodec.h"

#include <memory>

//! Connects the topological mesh coder to a JT file: reads the symbol
//! streams of one mesh as undecoded packets (LoadInputData), decodes them
//! into symbol arrays (SetInputData), serves the symbols to the decoder and
//! writes the decoded polygons as corner lists (Decode).
class JtDecode_MeshCoderDriver
{
public:
  //! The undecoded packets of one mesh, handed from the reading code to the
  //! decoding task.
  struct InputData
  {
    JtData_Array<unsigned int, int> HighDegreeMasks;
    JtDecode_Data32 FaceDegrees[8];
    JtDecode_Data32 VertexValences;
    JtDecode_Data32 VertexGroups;
    JtDecode_Data32 VertexFlags;
    JtDecode_Data32 AttrMasks[8];
    JtDecode_Data32 AttrMask7Upper;
    JtDecode_Data32 AttrMask7Top; //!< absent (empty) in JT 10 files
    JtDecode_Data32 SplitFaces;
    JtDecode_Data32 SplitPositions;
    //! Most corners (slots of polygons and of mesh vertices) the decoded
    //! mesh may have: bounds what symbols coded in few bits can make the
    //! decoder allocate.
    int ValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT;
  };
  typedef NCollection_Handle<InputData> InputDataHandle;

  //! Reads the mesh connectivity streams; an empty handle when a packet,
  //! the high-degree mask words or the hash cannot be read. theValueLimit
  //! bounds every packet's values and the decoded corners.
  static InputDataHandle LoadInputData(JtData_Reader& theReader,
                                       int theValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT);

  explicit JtDecode_MeshCoderDriver(bool theIsJt10) : myIsJt10(theIsJt10) {}
  ~JtDecode_MeshCoderDriver();

  //! Decodes every packet into the symbol arrays; takes the high-degree
  //! masks out of theData. False when the context 7 upper or top packet
  //! holds fewer values than the context 7 mask packet.
  bool SetInputData(InputData& theData);

  //! Decodes the mesh: theCorners gets each output polygon's mesh-vertex
  //! indices, polygon after polygon; theCornerAttrs the attribute index of
  //! each corner. Either may be null. Nothing is written, and false is
  //! returned, when the streams do not describe a mesh exactly (a stream
  //! not consumed or over-read, a contradiction, a corner left open).
  bool Decode(JtData_Array<int, int>* theCorners, JtData_Array<int, int>* theCornerAttrs);
  //! The encoding direction is not used: does nothing.
  bool Encode(JtData_Array<int, int>*, JtData_Array<int, int>*) { return false; }

  //! The dual mesh of the last Decode (null before).
  const JtDecode_MeshCodec* Decoder() const { return myDecoder.get(); }

  // Symbol operations of the decoder: the symbol at the stream's cursor,
  // the cursor moving on by one.
  int _nextDegSymbol(int theContext);
  int _nextValSymbol();
  int _nextFGrpSymbol() { return nextSymbol(THE_GROUPS, myGroups, -1); }
  int _nextVtxFlagSymbol() { return nextSymbol(THE_FLAGS, myFlags, 0); }
  int _nextSplitFaceSymbol() { return nextSymbol(THE_SPLIT_FACES, mySplitFaces, -1); }
  int _nextSplitPosSymbol() { return nextSymbol(THE_SPLIT_POSITIONS, mySplitPositions, -1); }
  //! The attribute mask words of a new face of theDegree; theMasks is left
  //! as it was when the stream has fewer words left.
  void _nextAttrMaskSymbol(JtDecode_MaskWords& theMasks, int theDegree);
  //! The face degree context of dual vertex v.
  int _faceCntxt(int v, const JtDecode_DualVFMesh& theMesh) const;

  int CornerLimit() const { return myCornerLimit; }

private:
  enum Stream
  {
    THE_DEGREES = 0, // 8 contexts
    THE_VALENCES = 8,
    THE_GROUPS,
    THE_FLAGS,
    THE_MASKS, // contexts 0 to 6
    THE_MASKS7 = THE_MASKS + 7,
    THE_HIGH_MASKS,
    THE_SPLIT_FACES,
    THE_SPLIT_POSITIONS,
    THE_NB_STREAMS
  };

  template <class T>
  int nextSymbol(int theStream, const JtData_Array<T, int>& theSymbols, int theAtEnd)
  {
    const int aCursor = myCursors[theStream]++;
    return aCursor < theSymbols.Count() ? static_cast<int>(theSymbols[aCursor]) : theAtEnd;
  }
  //! Copies theCount words of theStream's symbols into theMasks when left.
  void takeMasks(int theStream, const JtData_Array<unsigned int, int>& theWords, int theCount,
                 JtDecode_MaskWords& theMasks);
  int streamLength(int theStream) const;
  bool writeOutput(JtData_Array<int, int>* theCorners, JtData_Array<int, int>* theCornerAttrs) const;

private:
  bool myIsJt10;
  JtData_Array<int, int> myDegrees[8];
  JtData_Array<int, int> myValences;
  JtData_Array<int, int> myGroups;
  JtData_Array<int, int> myFlags;
  JtData_Array<unsigned int, int> myMasks[7];
  JtData_Array<unsigned int, int> myMasks7; //!< two words a mask, low word first
  JtData_Array<unsigned int, int> myHighMasks;
  JtData_Array<int, int> mySplitFaces;
  JtData_Array<int, int> mySplitPositions;
  int myCursors[THE_NB_STREAMS] = {};
  int myCornerLimit = 0;
  std::unique_ptr<JtDecode_MeshDecoder> myDecoder;
};

#endif
