#ifndef ImportTool_HeaderFile
#define ImportTool_HeaderFile

#include <BackgroundTask.h>
#include <PmiController.h>
#include <CafLabel.h>
#include <ImportFileInfo.h>
#include <VelkContext.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <Message_ProgressIndicator.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <SelectMgr_EntityOwner.hxx>

#include <QStringList>

#include <functional>

class TreeItem;
class VelkDefaultStyle;
class Zelvora;

//! The import task: reads files (or folders) on the worker thread into a
//! fresh document (when adding, a scratch one, then merged after a copy of
//! the open model), meshes it, builds the assembly tree and one selection
//! owner per displayed node and presents them in the interactive context
//! beside the shown model; only when all that is done does the new content
//! replace the item's document and the shown model. A failed, empty or
//! aborted open, in reading or in presenting, leaves the item's document,
//! context and tree as they were.
class ImportTool : public BackgroundTask
{
  Q_OBJECT
public:
  //! Runs on the GUI thread. Per entry: a local-file URL gives its local
  //! path, anything else is the path itself; the name is the path's last
  //! component ("Import from " + names joined by ", " is the task's name);
  //! the format is theFormat when not 0, else the file's content's, else
  //! its extension's. theToAdd: the files are added to the open document.
  ImportTool(Zelvora* theApp, const QStringList& theFiles, FileFormat theFormat,
             const quorvane::handle<ProgressIndicator>& theProgress, bool theToAdd = false);

  //! Deletes the tree when it was not taken.
  ~ImportTool() override;

  //! The worker-thread work: 3 completed, 2 aborted (user break while
  //! reading or presenting, no context), 4 failed ("Nothing to import!", "Import failed - file '<path>'
  //! does not exist!", "File <name> has unknown format" (fail alone, warning
  //! among others, then "Files have unknown format"), a reader failure).
  //! Timings as "[N files read in T s]", "[presentation computed in T s]",
  //! "[collision bodies computed in T s]" (info); "[WARNING: <name> imported
  //! with UNDEFINED length unit]" (warning).
  TaskStatus Perform() override;

  //! Closes the document read into, which Perform leaves open so that
  //! its report is not held back by closing it.
  void ReleaseAfterReport() override;

  //! The assembly tree built by Perform; the caller owns it. Null the second time.
  TreeItem* TakeObjectTree();

  //! The entries given, then those found in imported folders.
  const NCollection_Vector<ImportFileInfo>& Files() const { return myFiles; }

  bool ToAdd() const { return myToAdd; }

  //! True once the read content replaced the item's document, which
  //! happens only as the task completes.
  bool IsDocumentChanged() const { return myIsDocChanged; }

  //! The first failure message sent while the task ran (the reader's
  //! reason), for the message box; empty when there was none.
  const QString& FailureText() const { return myFailureText; }

  //! The warnings and failures sent while files were read that their reader
  //! read only in part (a line each, the first few), for the message box
  //! that shows beside what was read; empty when every file was read whole.
  const QString& PartialReadText() const { return myPartialReadText; }

  //! The PMI presentations of theDoc (after its shapes are meshed: dimensions
  //! between meshes are measured on them) into the item's PMI controller:
  //! datums and tolerances, dimensions, notes in the PMI layer, and the
  //! tessellated PMI shapes.
  void createPmiPrs(const quorvane::handle<ZelDocument>& theDoc);

  //! One displayed node for every node of the document's free shapes that is
  //! not an assembly, in walk order: path id, labels, world location, the
  //! explorer's style with MeshId of the node's mesh, and the kind of data.
  static NCollection_Sequence<quorvane::handle<CafLabel>> createCafLabels(const quorvane::handle<ZelDocument>& theDoc);

  //! The assembly tree of theRoots below theTreeRoot: one item per node of
  //! the document walk (product name of the referred label, instance name
  //! and entry of the node's own label, path id), each under the item of
  //! its nearest enclosing assembly. Every node that is not an assembly also
  //! gets its displayed node in theLabels, holding the very path-id handle of
  //! its item. False when theProgress asked to stop (the tree built so far stays).
  static bool createPresentations(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                                  const quorvane::handle<ZelDocument>& theDoc,
                                  const NCollection_Sequence<TDF_Label>& theRoots,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! The same walk, giving one CafShapeOwner per displayed node with a shape
  //! (not yet displayed), with the priority of its shape type: shell 5, face
  //! 6, wire 7, edge 8, vertex 9, others 4. A node without style colour and
  //! material takes the material of its referred label's first sub-shape.
  static void createPresentations(TreeItem* theTreeRoot,
                                  NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                                  const quorvane::handle<ZelDocument>& theDoc,
                                  const NCollection_Sequence<TDF_Label>& theRoots,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress);

protected:
  //! What the task reads of the item that made it (a test stands in for the item).
  virtual quorvane::handle<ZelDocument> appDocument() const;
  virtual quorvane::handle<VelkContext> appContext() const;
  virtual quorvane::handle<VelkDefaultStyle> appStyle() const;
  virtual int appMemoryLimitMiB() const;
  virtual bool appToComputeCollision() const;
  virtual TCollection_AsciiString appFormatLength(double theLength) const;
  //! The PMI controller the document's PMI goes to (none: the PMI is not shown).
  virtual quorvane::handle<PmiController> appPmi() const;
  //! The view whose camera looks at the PMI (angles measured on meshes face it).
  virtual quorvane::handle<V3d_View> appView() const;

  //! The shown model is set aside, still shown, while the new content is
  //! presented beside it (Zelvora::beginImportPresentation).
  virtual void appBeginPresentation();
  //! thePresented replaces the item's document and the model set aside
  //! leaves the view, unless the user broke off meanwhile; a null one, or a
  //! break, puts back everything as it was before appBeginPresentation
  //! (Zelvora::endImportPresentation). True when thePresented went in.
  virtual bool appEndPresentation(const quorvane::handle<ZelDocument>& thePresented);

private:
  //! Both forms of createPresentations, nodes starting from theDefaultStyle.
  static bool walkDocument(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                           const quorvane::handle<ZelDocument>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                           const quorvane::handle<Message_ProgressIndicator>& theProgress,
                           const CafShapeStyle& theDefaultStyle);

  //! Closes the document read into (empty after a move) and drops it.
  void releaseReadDocument();

  //! Perform without the capture of the failure text.
  TaskStatus perform();

  //! Meshes, builds the tree and the owners of theDoc's free shapes and
  //! displays them, with the timing lines. False when the user broke off.
  bool present(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkDefaultStyle>& theStyle,
               int theNbBRepFiles, double theLoadSeconds);

  //! Meshes the B-Rep faces not yet triangulated within the style's
  //! deflection, a batch of parts at a time; false when theToStop said so
  //! between two batches.
  bool meshShapes(const TopoDS_Shape& theCompound, VelkDefaultStyle& theStyle, const std::function<bool()>& theToStop);

private:
  Zelvora* myApp;                        //!< not owned
  quorvane::handle<VelkContext> myContext; //!< held while presenting
  quorvane::handle<ZelDocument> myReadDoc; //!< the fresh (or scratch) document read into
  NCollection_Vector<ImportFileInfo> myFiles;
  TreeItem* myRoot;
  bool myToAdd;
  bool myIsDocChanged;
  bool myIsPresenting; //!< between appBeginPresentation and appEndPresentation
  QString myFailureText;
  QString myPartialReadText;
  class MessageKeeper;                      //!< keeps what the task's thread sends (ImportTool.cpp)
  MessageKeeper* myMessages = nullptr;      //!< the keeper while Perform runs
};

#endif
