#ifndef JtDecode_MeshCodec_HeaderFile
#define JtDecode_MeshCodec_HeaderFile

#include "JtDecode_DualVFMesh.h"

#include <NCollection_Handle.hxx>

class JtDecode_MeshCoderDriver;

//! The traversal of the topological mesh coder: grows the dual mesh face by
//! face from a seed vertex per connected component, asking the five io*
//! questions whose answers the decoder reads from symbol streams.
//!
//! Streams that contradict each other (a face or vertex the streams cannot
//! give, a slot search that fails where the traversal needs it) stop the
//! run before any array is addressed outside its bounds; IsStopped() then
//! tells the driver to withhold the output.
class JtDecode_MeshCodec
{
public:
  explicit JtDecode_MeshCodec(JtDecode_MeshCoderDriver* theDriver) : myDriver(theDriver) {}
  virtual ~JtDecode_MeshCodec() {}

  //! Decodes a whole mesh into the dual mesh.
  void run();
  //! Decodes one connected component; theFound is false when no seed was left.
  void runComponent(bool& theFound);
  //! The first two steps of runComponent: the seed and its faces.
  int initNewComponent(bool& theFound);

  int nextActiveFace();
  void completeV(int f);
  void completeF(int v, int theSlot);
  int activateF(int v, int theSlot);
  int activateV(int f, int theSlot);
  void addVtxToFace(int v, int theVtxSlot, int f, int theFaceSlot);

  void addActiveFace(int f) { myActiveFaces.Append(f); }
  void removeActiveFace(int f);
  bool isFaceRemoved(int f) const;
  //! Position of f counted from the back of the queue (1 for the last), -1.
  int activeFaceOffset(int f) const;
  void clear();

  const NCollection_Handle<JtDecode_DualVFMesh>& Mesh() const { return myMesh; }
  const JtData_Array<int, int>& ActiveFaces() const { return myActiveFaces; }
  //! True when the streams contradicted each other and the run stopped.
  bool IsStopped() const { return myIsStopped; }

protected:
  virtual int ioVtxInit() = 0;
  virtual int ioVtx(int f, int theSlot) = 0;
  virtual int ioFace(int v, int theSlot) = 0;
  virtual int ioSplitFace(int v, int theSlot) = 0;
  virtual int ioSplitPos(int v, int theSlot) = 0;

  enum class FanStep
  {
    Linked, //!< v went into the next known face around it
    Open,   //!< the walk met an empty slot
    Failed  //!< a slot search failed or the run stopped: completeF ends
  };
  //! One step of completeF's walks around v: links v into the face in its
  //! slot theVtxSlot next to theSlot of theFace, which then move on.
  FanStep linkAround(int v, int theVtxSlot, int& theFace, int& theSlot, bool theIsForward);

  //! When slot theVtxSlot of v is still open, it takes the face before
  //! (theIsBefore) or after f around theNeighbour, a vertex of f.
  void linkNeighbour(int v, int theVtxSlot, int f, int theNeighbour, bool theIsBefore);

  //! Stops the run when theIsValid is false; returns theIsValid.
  bool check(bool theIsValid)
  {
    if (!theIsValid)
      myIsStopped = true;
    return theIsValid && !myIsStopped;
  }

  static int slotAfter(int theSlot, int theCount) { return theSlot + 1 == theCount ? 0 : theSlot + 1; }
  static int slotBefore(int theSlot, int theCount) { return theSlot == 0 ? theCount - 1 : theSlot - 1; }

protected:
  JtDecode_MeshCoderDriver* myDriver;
  NCollection_Handle<JtDecode_DualVFMesh> myMesh;
  JtData_Array<int, int> myActiveFaces;
  JtData_Array<uint32_t, int> myRemovedFaces;
  int myFaceAttrCounter = 0;
  bool myIsStopped = false;
};

//! Answers the traversal's questions from the driver's symbol streams.
class JtDecode_MeshDecoder : public JtDecode_MeshCodec
{
public:
  explicit JtDecode_MeshDecoder(JtDecode_MeshCoderDriver* theDriver) : JtDecode_MeshCodec(theDriver) {}

protected:
  int ioVtxInit() override { return ioVtx(-1, -1); }
  int ioVtx(int f, int theSlot) override;
  int ioFace(int v, int theSlot) override;
  int ioSplitFace(int v, int theSlot) override;
  int ioSplitPos(int v, int theSlot) override;

private:
  JtDecode_MaskWords myMasks;
};

//! The encoding direction is not used by any writer: every answer is -1,
//! so a run finds no component.
class JtDecode_MeshEncoder : public JtDecode_MeshCodec
{
public:
  explicit JtDecode_MeshEncoder(JtDecode_MeshCoderDriver* theDriver) : JtDecode_MeshCodec(theDriver) {}

protected:
  int ioVtxInit() override { return -1; }
  int ioVtx(int, int) override { return -1; }
  int ioFace(int, int) override { return -1; }
  int ioSplitFace(int, int) override { return -1; }
  int ioSplitPos(int, int) override { return -1; }
};

#endif
