#ifndef JtData_SegmentsWriter_HeaderFile
#define JtData_SegmentsWriter_HeaderFile

#include "JtData_Model.h"

#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>

#include <utility>

class JtData_Writer;
class OSD_FileTransaction;

//! Writes the tree below a root as the segments of one JT file: it splits
//! the tree into segments and numbers its objects, then writes the scene
//! graph (graph elements, property atoms, property table) and one segment
//! per late-loaded payload; nested partitions become files of their own.
class JtData_SegmentsWriter
{
public:
  JtData_SegmentsWriter(const JtData_Model::ObjectIdsPtr& theIds, const quorvane::handle<JtData_Model>& theModel,
                        OSD_FileTransaction& theTransaction, int theDepth);
  virtual ~JtData_SegmentsWriter() {}

  virtual bool WriteSegments(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theRoot,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress);
  virtual bool WriteSegment(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject, bool theIsLSG,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress);

  const JtData_Model::TOC& Contents() const { return myTOC; }

  //! The objects of the tree that are written, and how: used by the split.
  struct Split;

protected:
  virtual bool writeElements(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject);

private:
  typedef bool (JtData_SegmentsWriter::*BodyWriter)(JtData_Writer&, const quorvane::handle<JtData_Object>&);

  void splitSegmentsAndFillIDMap(const quorvane::handle<JtData_Object>& theRoot);
  bool writeSubElements(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject);
  bool writeElement(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject, BodyWriter theBody);
  bool bodyObjectWriter(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject);
  bool dummyObjectWriter(JtData_Writer&, const quorvane::handle<JtData_Object>&) { return true; }
  bool writePropertyTable(JtData_Writer& theWriter);
  bool registerPropertiesAndCheck(const quorvane::handle<JtData_Object>& theObject,
                                  const quorvane::handle<JtData_Object>& theParent);
  quorvane::handle<JtData_Object> getProperty(const quorvane::handle<JtData_Object>& theObject);
  int idOf(const quorvane::handle<JtData_Object>& theObject);
  bool writeNestedPartitions();

  JtData_Model::TOC myTOC;
  JtData_Model::ObjectIdsPtr myIds;
  NCollection_List<quorvane::handle<JtData_Object>> myAtoms;
  NCollection_Map<quorvane::handle<JtData_Object>> myAtomSet;
  NCollection_IndexedDataMap<quorvane::handle<JtData_Object>, NCollection_List<std::pair<int, int>>> myTable;
  NCollection_IndexedMap<quorvane::handle<JtData_Object>> mySegmentRoots;
  NCollection_Map<quorvane::handle<JtData_Object>> myDone;
  bool myIsLSG = false;
  quorvane::handle<JtData_Object> myRoot;
  quorvane::handle<JtData_Model> myModel;
  NCollection_IndexedMap<quorvane::handle<JtData_Object>> myNested;
  OSD_FileTransaction& myTransaction;
  int myDepth;
};

#endif
