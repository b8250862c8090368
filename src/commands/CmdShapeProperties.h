#ifndef CmdShapeProperties_HeaderFile
#define CmdShapeProperties_HeaderFile

#include <CmdBase.h>

#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TopLoc_Location.hxx>

#include <QModelIndexList>
#include <QString>
#include <QStringList>

//! One section of the properties panel: the rows (name, value pairs) it
//! shows for the selection of the assembly tree. The application item keeps
//! one command per section for its whole life and runs it when the panel
//! asks for the section; the rows stay as computed until the next run.
//!
//! Rows are read in pairs: a name at an even index and its value after it.
//! A title is "<b><i>" + title + "</i></b>" with an empty value. Names and
//! titles are translated under the context "CmdShapeProperties".
class CmdShapeProperties : public CmdBase
{
  QRV_DEFINE_RTTI(CmdShapeProperties, CmdBase)
public:
  //! The sections, as the application item's ShapeProperties enumeration.
  enum Section : int
  {
    Section_Location = 0,        //!< placement of one node in the world
    Section_Metadata = 1,        //!< named values of the node, its product and sub-shapes
    Section_BasicValidation = 2, //!< centroid, area and volume stored in the document
    Section_BasicComputed = 3,   //!< centroid, area and volume computed from the geometry
    Section_Statistics = 4,      //!< parts, shape and mesh counts, tolerances, boxes
    Section_Materials = 5,       //!< materials, colours and textures
    Section_Quantities = 6       //!< ranges of the meshes' quantities
  };

  CmdShapeProperties(CmdAppItem* theApp, Section theSection);

  Section GetSection() const { return mySection; }

  //! The rows of the last run. The stored-properties section is computed
  //! here when it has not run since the last selection change.
  QStringList& Result();

  //! True once a run dispatched to its section (also when the section
  //! failed: its rows then end with a row naming the failure).
  bool IsDone() const { return myIsDone; }
  void SetDone(bool theIsDone) { myIsDone = theIsDone; }

  //! The panel's request to compute the section.
  bool ToUpdate() const { return myToUpdate; }
  void SetToUpdate(bool theToUpdate) { myToUpdate = theToUpdate; }

  //! True for the stored-properties section only: it is computed when read.
  bool ToComputeOnRead() const { return myToComputeOnRead; }

protected:
  //! 0 when rows were made; 1 when nothing is selected or, for the
  //! location, metadata and quantities, the selection gives nothing.
  int perform() override;

  //! Appends the title pair.
  void addSection(const QString& theTitle);

  //! Appends a translated row name with its value.
  void addRow(const char* theName, const QString& theValue);

private:
  int readLocationProperties();
  int readMetadataProperties();
  void readValidationProperties();
  void calculateActualProperties();
  void calculateStatistics();
  void readColors();
  int readQuantities();

  //! The label of the one selected node, with its world placement; null
  //! when the node does not resolve, or (theManyRow then made the only row)
  //! when the selection holds no or several nodes.
  TDF_Label oneSelectedLabel(const char* theManyRow, TopLoc_Location& theLocation);

  //! The selected indexes of the tree model, in selection order.
  QModelIndexList selectedIndexes() const;

  //! The path id of a usable index (valid, with a tree item holding a path id); null otherwise.
  static quorvane::handle<TCollection_HAsciiString> pathIdOf(const QModelIndex& theIndex);

  //! The usable indexes, without those lying below another selected index
  //! (a node selected with an assembly holding it counts once).
  QModelIndexList outermostIndexes() const;

private:
  QStringList myResult;
  Section mySection;
  bool myIsDone;
  bool myToUpdate;
  bool myToComputeOnRead;
};

#endif
