#ifndef JtElement_MetaData_PMIManager_HeaderFile
#define JtElement_MetaData_PMIManager_HeaderFile

#include "JtData_Array.h"
#include "JtData_Object.h"

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdint>

//! The PMI manager metadata element: the product and manufacturing
//! information of a part, the root of a PMI segment. Read completely so
//! that every byte lines up; nothing of it is written.
class JtElement_MetaData_PMIManager : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PMIManager, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  class PMIReader;

  //! The common head of 2D and 3D entities.
  struct PMIBaseData
  {
    int UserLabel = 0;
    uint32_t TextHeight = 0; //!< a 32-bit word, stored as read
    unsigned char IsValid = 1;
  };

  //! One text of a 2D entity; its polylines are read and dropped.
  struct TextData2D
  {
    int StringId = 0;
    int Font = 0;
    uint32_t Words[6] = {};
  };

  struct PMI2DData
  {
    PMIBaseData Base;
    JtData_Array<TextData2D, int> Texts;
  };

  struct Note : PMI2DData
  {
  };

  struct PMI3DData
  {
    PMIBaseData Base;
    int Value = 0;
  };

  struct SpotWeld : PMI3DData
  {
  };

  struct MeasurePoint : PMI3DData
  {
  };

  struct DesignGroup
  {
    int Value = 0;
  };

  struct CoordSystem
  {
    int Value = 0;
  };

  struct Property
  {
    TCollection_AsciiString Key;
    TCollection_AsciiString Value;
  };

  struct GenericEntity
  {
    PMIBaseData Base;
    JtData_Array<TextData2D, int> Texts;
    JtData_Array<Property, int> Properties;
    int Values[2] = {0, 0};
    short ShortValues[2] = {0, 0};
  };

  struct UserAttribute
  {
    int Values[2] = {0, 0};
  };

  //! A model view keeps the last of its 76 bytes' values.
  struct ModelView
  {
    int Value = 0;
  };

  //! Polygon outlines: items of a type, each with three index arrays and up
  //! to four float arrays (the second to fourth present by flag).
  struct PolygonData
  {
    struct Item
    {
      int Type = 0;
      int Value = 0;
      JtData_Array<int, int> Indices[3];
      JtData_Array<float, int> Floats[4];
    };
    JtData_Array<Item, int> Items;
  };

  struct Font
  {
    TCollection_ExtendedString Name;
    JtData_Array<int, int> Codes;
    PolygonData Outlines;
  };

  //! The thirteen entity groups, in file order.
  struct PMIEntities
  {
    JtData_Array<PMI2DData, int> Dimensions;
    JtData_Array<Note, int> Notes;
    JtData_Array<PMI2DData, int> DatumFeatureSymbols;
    JtData_Array<PMI2DData, int> DatumTargets;
    JtData_Array<PMI2DData, int> FeatureControlFrames;
    JtData_Array<PMI2DData, int> LineWelds;
    JtData_Array<SpotWeld, int> SpotWelds;
    JtData_Array<PMI2DData, int> SurfaceFinishes;
    JtData_Array<MeasurePoint, int> MeasurePoints;
    JtData_Array<PMI2DData, int> Locators;
    JtData_Array<PMI3DData, int> ReferenceGeometry;
    JtData_Array<DesignGroup, int> DesignGroups;
    JtData_Array<CoordSystem, int> CoordSystems;
  };

  //! An entity reference: any record of a group, a model view or a generic
  //! entity.
  typedef const void* Entity;

  //! The walk of SortEntities: Position counts the entities placed, the
  //! k-th one goes to slot Indices[k]. Without Slots only the bounds are
  //! checked against SlotCount.
  struct EntitiesSorter
  {
    int Position = 0;
    const JtData_Array<int, int>* Indices = nullptr;
    JtData_Array<Entity, int>* Slots = nullptr;
    int SlotCount = 0;
  };

  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
  int SegmentType() const override { return 3; }

  //! Places the entities, in the fixed walk order, into the slots the
  //! index list names; false when the list is short or names a slot out of
  //! range.
  bool SortEntities(EntitiesSorter& theSorter) const;

  //! The element's PMI version (9 for JT 10 files).
  int PMIVersion() const { return myPMIVersion; }
  const PMIEntities& Entities() const { return myEntities; }
  const JtData_Array<GenericEntity, int>& GenericEntities() const { return myGenericEntities; }
  const PolygonData& Polygons() const { return myPolygons; }
  const JtData_Array<UserAttribute, int>& UserAttributes() const { return myUserAttributes; }
  const JtData_Array<TCollection_AsciiString, int>& StringTable() const { return myStrings; }
  const JtData_Array<ModelView, int>& ModelViews() const { return myModelViews; }
  const JtData_Array<Font, int>& Fonts() const { return myFonts; }

private:
  PMIEntities myEntities;
  JtData_Array<GenericEntity, int> myGenericEntities;
  PolygonData myPolygons;
  JtData_Array<UserAttribute, int> myUserAttributes;
  JtData_Array<TCollection_AsciiString, int> myStrings;
  JtData_Array<ModelView, int> myModelViews;
  JtData_Array<Font, int> myFonts;
  int myPMIVersion = 0;
};

#endif
