#ifndef Graphic3d_LightSet_HeaderFile
#define Graphic3d_LightSet_HeaderFile

#include <Graphic3d_CLight.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Vec3.hxx>

//! An ordered set of lights, each present once, with a summary of the
//! enabled ones that views rebuild when the set or a light changed. Usable
//! by value or shared by handle.
class Graphic3d_LightSet : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_LightSet, Standard_Transient)
public:
  //! Kinds of iteration.
  enum IterationFilter : int
  {
    IterationFilter_None            = 0x0000, //!< every light
    IterationFilter_ExcludeAmbient  = 0x0002, //!< skip ambient lights
    IterationFilter_ExcludeDisabled = 0x0004, //!< skip disabled lights
    IterationFilter_ExcludeNoShadow = 0x0008, //!< skip lights that cast no shadow
    IterationFilter_ExcludeDisabledAndAmbient = IterationFilter_ExcludeAmbient | IterationFilter_ExcludeDisabled,
    IterationFilter_ActiveShadowCasters = IterationFilter_ExcludeDisabledAndAmbient | IterationFilter_ExcludeNoShadow
  };

  //! Walks the lights in order, skipping those the filter excludes.
  class Iterator
  {
  public:
    Iterator() : mySet(nullptr), myIndex(1), myFilter(0) {}
    explicit Iterator(const Graphic3d_LightSet& theSet, IterationFilter theFilter = IterationFilter_None)
    : mySet(&theSet), myIndex(1), myFilter(theFilter) { skipExcluded(); }
    explicit Iterator(const quorvane::handle<Graphic3d_LightSet>& theSet, IterationFilter theFilter = IterationFilter_None)
    : mySet(theSet.get()), myIndex(1), myFilter(theFilter) { skipExcluded(); }

    Standard_Boolean More() const { return mySet != nullptr && myIndex <= mySet->Extent(); }
    const quorvane::handle<Graphic3d_CLight>& Value() const { return mySet->Value(myIndex); }
    void Next()
    {
      ++myIndex;
      skipExcluded();
    }

  private:
    void skipExcluded()
    {
      for (; More(); ++myIndex)
      {
        const quorvane::handle<Graphic3d_CLight>& aLight = mySet->Value(myIndex);
        if ((myFilter & IterationFilter_ExcludeAmbient) != 0 && aLight->Type() == Graphic3d_TOLS_AMBIENT)
          continue;
        if ((myFilter & IterationFilter_ExcludeDisabled) != 0 && !aLight->IsEnabled())
          continue;
        if ((myFilter & IterationFilter_ExcludeNoShadow) != 0 && !aLight->ToCastShadows())
          continue;
        break;
      }
    }

  private:
    const Graphic3d_LightSet* mySet;
    Standard_Integer myIndex;
    Standard_Integer myFilter;
  };

public:
  Graphic3d_LightSet();
  Graphic3d_LightSet(const Graphic3d_LightSet& theOther);
  Graphic3d_LightSet& operator=(const Graphic3d_LightSet& theOther);

  Standard_Integer Lower() const { return 1; }
  Standard_Integer Upper() const { return myLights.Extent(); }
  Standard_Integer Extent() const { return myLights.Extent(); }
  Standard_Boolean IsEmpty() const { return myLights.IsEmpty(); }

  //! The light at a 1-based position.
  const quorvane::handle<Graphic3d_CLight>& Value(Standard_Integer theIndex) const { return myLights.FindKey(theIndex); }

  Standard_Boolean Contains(const quorvane::handle<Graphic3d_CLight>& theLight) const { return myLights.Contains(theLight); }

  //! Appends a light; false when it is null or already in the set.
  Standard_Boolean Add(const quorvane::handle<Graphic3d_CLight>& theLight);
  //! Removes a light; false when it was not in the set.
  Standard_Boolean Remove(const quorvane::handle<Graphic3d_CLight>& theLight);

  //! Counter of changes of the set or of its lights, as of the last UpdateRevision.
  Standard_Size Revision() const { return myRevision; }

  //! Recomputes the summary when the set or one of its lights changed since
  //! the last call; returns the revision.
  Standard_Size UpdateRevision();

  //! Number of enabled lights of each type (after UpdateRevision).
  Standard_Integer NbEnabledLightsOfType(Graphic3d_TypeOfLightSource theType) const
  {
    return Standard_Integer(theType) >= 0
              && Standard_Integer(theType) < Standard_Integer(Graphic3d_TypeOfLightSource_NB)
             ? myLightTypesEnabled[theType]
             : 0;
  }
  Standard_Integer NbEnabled() const { return myNbEnabled; }
  Standard_Integer NbCastShadows() const { return myNbCastShadows; }
  //! Sum of the enabled ambient lights' colours times intensities (after UpdateRevision).
  const NCollection_Vec3<float>& AmbientColor() const { return myAmbient; }
  //! Key of the enabled light types, e.g. "ad" for ambient plus directional (after UpdateRevision).
  const TCollection_AsciiString& KeyEnabledLong() const { return myKeyEnabledLong; }

private:
  NCollection_IndexedDataMap<quorvane::handle<Graphic3d_CLight>, Standard_Size> myLights; //!< light and its revision at the last update
  NCollection_Vec3<float> myAmbient;
  TCollection_AsciiString myKeyEnabledLong;
  Standard_Integer myLightTypesEnabled[Graphic3d_TypeOfLightSource_NB];
  Standard_Integer myNbEnabled;
  Standard_Integer myNbCastShadows;
  Standard_Size myRevision;
  Standard_Size myCacheRevision;
};

#endif
