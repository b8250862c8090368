#ifndef JtData_LSGReader_HeaderFile
#define JtData_LSGReader_HeaderFile

#include "JtData_Model.h"

#include <set>
#include <vector>

class JtNode_Base;

//! Reads the logical scene graph segment: the graph elements, the property
//! atoms and the property table, which names the nodes, gives them their
//! named properties and late-loaded properties and the file's length unit.
class JtData_LSGReader : public JtData_Model::ElemReader
{
public:
  using ElemReader::ElemReader;

  bool ReadElements(JtData_Reader& theReader) override;

  //! The first object created: the root partition of a well-formed file.
  const quorvane::handle<JtData_Object>& Root() const { return myRoot; }

protected:
  quorvane::handle<JtData_Object> createObject(const Jt_GUID& theGuid) override;
  void processObject(const quorvane::handle<JtData_Object>& theObject, int theId) override;

private:
  //! Elements up to the end marker into theMap.
  bool readList(JtData_Reader& theReader, JtData_Object::IdObjects& theMap);
  bool readPropertyTable(JtData_Reader& theReader, const JtData_Object::IdObjects& theGraph,
                         const JtData_Object::IdObjects& theAtoms);
  //! Applies the units the table named: warnings, then the length scale.
  void applyUnits(JtData_Reader& theReader, const JtData_Object::IdObjects& theGraph);

  quorvane::handle<JtData_Object> myRoot;
  JtData_Object::IdObjects* myCurrent = nullptr;
  std::map<std::string, int>* myKinds = nullptr;
  bool myIsEnd = false;
  bool myIsSkipped = false;
  std::set<int> mySkippedIds;
  int myFileUnit = -1;
  std::vector<TCollection_AsciiString> myUsedUnits;
  std::vector<TCollection_AsciiString> myUnknownUnits;
};

#endif
