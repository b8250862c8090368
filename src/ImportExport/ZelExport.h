#ifndef ZelExport_HeaderFile
#define ZelExport_HeaderFile

#include <FileFormat.h>
#include <ZelDocument.h>

#include <AIS_ListOfInteractive.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_Map.hxx>
#include <NCollection_Sequence.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>

class AIS_InteractiveContext;
class QMutex;
class VelkDefaultStyle;

//! Base of every writer: holds the format, the parts to write, the document
//! and the view's interactive context; runs the concrete writer with timing and the
//! success message; decides which document nodes are exported.
class ZelExport : public Standard_Transient
{
  QRV_DEFINE_RTTI(ZelExport, Standard_Transient)
public:
  //! Which parts an export writes.
  enum PartsFilter : int32_t
  {
    PartsFilter_All = 0,      //!< every part (batch conversion)
    PartsFilter_Visible = 1,  //!< the parts visible in the view
    PartsFilter_Selected = 2, //!< the selected parts
  };

public:
  //! theContext may be null (batch conversion without a view).
  ZelExport(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
            FileFormat theFormat, PartsFilter theFilter);
  ~ZelExport() override;

  //! Runs perform; on success reports "Model saved in <format> format to
  //! file '<path>' in <seconds> s". A failure sends nothing here.
  virtual bool Perform(const TCollection_AsciiString& thePath,
                       const quorvane::handle<Message_ProgressIndicator>& theProgress);

  FileFormat Format() const { return myFormat; }
  PartsFilter Filter() const { return myPartsFilter; }
  const quorvane::handle<ZelDocument>& Document() const { return myDocument; }
  const quorvane::handle<AIS_InteractiveContext>& Context() const { return myContext; }
  //! The context's default drawer when it is a VelkDefaultStyle, else null.
  const quorvane::handle<VelkDefaultStyle>& DefaultStyle() const { return myDefaultStyle; }
  //! The style of a caller without a context (batch conversion).
  void SetDefaultStyle(const quorvane::handle<VelkDefaultStyle>& theStyle);
  //! Input side: kernel working unit and Z up; writers set the output side.
  const RWMesh_CoordinateSystemConverter& CoordSysConverter() const { return myCoordSysConverter; }
  RWMesh_CoordinateSystemConverter& ChangeCoordSysConverter() { return myCoordSysConverter; }

  //! The lock that guards the context (the application item's recursive
  //! mutex): taken while the selection and the displayed objects are read,
  //! since the user-interface thread may change them while a writer runs.
  //! Null (the default) takes no lock, as in batch conversion.
  void SetContextMutex(QMutex* theMutex) { myContextMutex = theMutex; }
  QMutex* ContextMutex() const { return myContextMutex; }

protected:
  //! The concrete writer.
  virtual bool perform(const TCollection_AsciiString& thePath,
                       const quorvane::handle<Message_ProgressIndicator>& theProgress) = 0;

  //! Adds the path ids of the nodes to export under the parts filter (all
  //! parts when the filter leaves nothing); with theWithAssemblies also the
  //! assemblies above them.
  void exportedLabels(NCollection_Map<TCollection_AsciiString>& theIds, bool theWithAssemblies) const;

  //! Appends the root labels to export: the deepest node shared by the
  //! selected parts with the filter selected, else the free shapes.
  void exportedLabels(NCollection_Sequence<TDF_Label>& theRoots) const;

  //! Adds the path ids of every node the context presents, shown or not;
  //! nothing without a context.
  void presentedLabels(NCollection_Map<TCollection_AsciiString>& theIds) const;

  //! Whether the node (theLabel below theParentId) has a part in theIds;
  //! adds the ids of assemblies that have one.
  bool toExportChildren(NCollection_Map<TCollection_AsciiString>& theIds, const TDF_Label& theLabel,
                        const TCollection_AsciiString& theParentId) const;

private:
  //! Adds the path ids of the owners of the shape presentations among
  //! theObjects; with theOnlyShown only those of displayed presentations
  //! whose node is visible.
  void addOwnerIds(const AIS_ListOfInteractive& theObjects, bool theOnlyShown,
                   NCollection_Map<TCollection_AsciiString>& theIds) const;

protected:
  FileFormat myFormat;
  PartsFilter myPartsFilter;
  quorvane::handle<ZelDocument> myDocument;
  quorvane::handle<AIS_InteractiveContext> myContext;
  quorvane::handle<VelkDefaultStyle> myDefaultStyle;
  RWMesh_CoordinateSystemConverter myCoordSysConverter;
  QMutex* myContextMutex;
};

#endif
