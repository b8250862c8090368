#include "JtData_Object.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <ostream>

namespace
{
  typedef quorvane::handle<NCollection_BaseAllocator> AllocatorHandle;

  //! Room kept in front of every object for its allocator handle; rounded up
  //! so that the object itself keeps the allocator's alignment.
  constexpr size_t THE_HEADER = std::max(sizeof(AllocatorHandle), alignof(std::max_align_t));

  std::mutex& registryMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }
}

JtData_ClassInfo<JtData_Object>::Registry& JtData_ClassInfo<JtData_Object>::DerivedClasses()
{
  static Registry THE_REGISTRY(1);
  return THE_REGISTRY;
}

void JtData_ClassInfo<JtData_Object>::Register(const JtData_ClassInfo<JtData_Object>* theInfo)
{
  const std::lock_guard<std::mutex> aLock(registryMutex());
  DerivedClasses().Bind(theInfo->TypeGUID(), theInfo);
}

const JtData_ClassInfo<JtData_Object>* JtData_ClassInfo<JtData_Object>::Find(const Jt_GUID& theGuid)
{
  const std::lock_guard<std::mutex> aLock(registryMutex());
  const JtData_ClassInfo<JtData_Object>* const* aFound = DerivedClasses().Seek(theGuid);
  return aFound != nullptr ? *aFound : nullptr;
}

const JtData_ClassInfo<JtData_Object>* JtData_Object::getStaticClassInfo()
{
  static const JtData_ClassInfoT<JtData_Object, JtData_Object> THE_INFO("ffffffff-ffff-ffff-ff-ff-ff-ff-ff-ff-ff-ff",
                                                                       "EOEMarkerGUID");
  return &THE_INFO;
}

const JtData_ClassInfo<JtData_Object>* JtData_Object::GetClassInfo() const
{
  return getStaticClassInfo();
}

void JtData_Object::Delete() const
{
  delete this;
}

bool JtData_Object::Read(JtData_Reader&)
{
  return true;
}

void JtData_Object::TransformLengthUnits(const JtData_Reader&) {}

bool JtData_Object::Write(JtData_Writer&, ObjectIds&, bool)
{
  return true;
}

void JtData_Object::Dump(std::ostream&) const {}

void JtData_Object::BindObjects(const IdObjects&) {}

void JtData_Object::References(std::vector<JtData_Object*>&) const {}

void JtData_Object::DropReference(const JtData_Object*) {}

void JtData_Object::BindLateLoads(const LateLoadList&) {}

const std::vector<quorvane::handle<JtProperty_LateLoaded>>* JtData_Object::LateLoads() const
{
  return nullptr;
}

void JtData_Object::AddLateLoaded(const quorvane::handle<JtProperty_LateLoaded>&) {}

void JtData_Object::BindName(const TCollection_AsciiString&) {}

unsigned char JtData_Object::ObjectBaseType() const
{
  return 255;
}

int JtData_Object::SegmentType() const
{
  return 0;
}

void* JtData_Object::operator new(size_t theSize)
{
  void* anObject = operator new(theSize, NCollection_BaseAllocator::CommonBaseAllocator());
  if (anObject == nullptr)
    throw std::bad_alloc();
  return anObject;
}

void* JtData_Object::operator new(size_t theSize, const AllocatorHandle& theAllocator) noexcept
{
  const AllocatorHandle& anAlloc =
    theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator;
  void* aBlock = nullptr;
  try
  {
    aBlock = anAlloc->Allocate(theSize + THE_HEADER);
  }
  catch (...)
  {
    return nullptr;
  }
  if (aBlock == nullptr)
    return nullptr;
  new (aBlock) AllocatorHandle(anAlloc);
  return static_cast<char*>(aBlock) + THE_HEADER;
}

void JtData_Object::operator delete(void* theAddress)
{
  if (theAddress == nullptr)
    return;
  void* aBlock = static_cast<char*>(theAddress) - THE_HEADER;
  AllocatorHandle* aStored = static_cast<AllocatorHandle*>(aBlock);
  // Keep the allocator alive until its block is back.
  const AllocatorHandle anAlloc = *aStored;
  aStored->~AllocatorHandle();
  anAlloc->Free(aBlock);
}

void JtData_Object::operator delete(void* theAddress, const AllocatorHandle&)
{
  operator delete(theAddress);
}
