#ifndef CmdMeshModification_HeaderFile
#define CmdMeshModification_HeaderFile

#include "CmdBase.h"

#include <MeshData_Data.h>

#include <TCollection_AsciiString.hxx>

#include <QtGlobal>

class TopoDS_Shape;

//! Applies one mesh operation to every distinct mesh face of the parts
//! selected in the assembly tree, faces in parallel, then shows the parts
//! anew and reports how the node and element counts moved. Subclasses
//! supply the operation. A face shown by several instances is processed
//! and counted once.
class CmdMeshModification : public CmdBase
{
  QRV_DEFINE_RTTI(CmdMeshModification, CmdBase)
public:
  //! Counters of a selection; FetchStats adds to them, the caller zeroes them.
  struct MeshStats
  {
    int NbParts = 0;
    int NbFaces = 0;
    int NbNodes = 0;
    int NbElements = 0;
  };

  //! Adds the selected parts that have a shape, their distinct faces with a
  //! triangulation and those faces' nodes and elements. Leaves the counters
  //! alone when nothing is selected; takes no lock.
  static void FetchStats(MeshStats& theStats, CmdAppItem* theApp);

  explicit CmdMeshModification(CmdAppItem* theApp) : CmdBase(theApp) {}

  class CmdMeshModification_Functor;

protected:
  //! 1 when nothing is selected (with a toast saying so) or no face
  //! changed ("Mesh modification is not possible."); 0 when a face changed.
  //! A failure of the operation on one face ends the loop: the faces done
  //! before keep their new meshes and are shown anew, and the failure
  //! reaches Perform().
  int perform() override;

  //! The new mesh of theFace, or null to leave the face as it is. Runs on
  //! the threads of the kernel's pool, one face per call.
  virtual quorvane::handle<MeshData_Data> performFace(const TopoDS_Shape& theFace) const = 0;

  //! The operation's name in the report, as "merging nodes" (translated
  //! in the context "CmdMeshModification").
  virtual TCollection_AsciiString modificationName() const = 0;
};

#endif
