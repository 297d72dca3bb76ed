#include <algorithm>
#include <map>
#include <utility>

#include "base/bytes.h"
#include "base/device_path.h"
#include "base/text.h"
#include "platform/protocols.h"
#include "platform/uefi/hii.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

using efi::HiiNotifyType;
using efi::HiiPackageType;
using Database = efi::HiiDatabaseProtocol;

struct Language {
  std::string code;
  std::map<StringToken, std::u16string> strings;
  // The package made of them, kept until they change: the driver exports the whole database whenever it reads forms.
  mutable Bytes exported;
  mutable StringToken exported_last_id = 0;
};

struct PackageList {
  Guid guid;
  efi::Handle driver;
  std::vector<Bytes> packages;  // all but the strings
  std::vector<Language> languages;
  StringToken last_id = 0;
};

struct Watcher {
  HiiPackageType type;
  HiiNotifyType what;
  efi::HiiPackageNotify notify;
};

struct Hii {
  std::map<efi::HiiHandle, PackageList> lists;
  std::map<efi::Handle, Watcher> watchers;
  uintptr_t last_handle = 0xD0000;
  // A database's handle is the memory of its list, which the next list may well be given again.
  std::vector<efi::HiiHandle> freed;
};

Hii& TheHii() { return Lasting<Hii>(); }

PackageList* FindList(efi::HiiHandle handle) {
  return TheHii().lists.contains(handle) ? &TheHii().lists[handle] : nullptr;
}

Language* FindLanguage(PackageList& list, const char* code) {
  for (Language& language : list.languages) {
    if (EqualsIgnoringCase(ToUtf16(language.code), ToUtf16(code))) return &language;
  }
  return nullptr;
}

HiiPackageType TypeOf(ByteSpan package) { return ReadAt<efi::HiiPackageHeader>(package)->type(); }

Bytes MakePackage(HiiPackageType type, ByteSpan body) {
  const auto header = efi::HiiPackageHeader::Make(type, sizeof(efi::HiiPackageHeader) + body.size());
  return ByteWriter().Write(header).Append(body).Finish();
}

void Tell(HiiNotifyType what, efi::HiiHandle handle, const Bytes& package) {
  for (const auto& [key, watcher] : std::map(TheHii().watchers)) {
    if (watcher.what != what || watcher.type != TypeOf(package)) continue;
    (void)watcher.notify(watcher.type, nullptr, reinterpret_cast<const efi::HiiPackageHeader*>(package.data()), handle,
                         what);
  }
}

void AddStrings(PackageList& list, ByteSpan package) {
  ByteReader in(package);
  const auto header = in.Read<efi::HiiStringPackageHeader>();
  Language& language = list.languages.emplace_back(Language{in.TerminatedAscii()});
  in.Seek(header.blocks_offset);
  for (StringToken id = 1;;) {
    const auto block = in.Read<efi::HiiStringBlock>();
    if (block == efi::HiiStringBlock::Skip1 || block == efi::HiiStringBlock::Skip2) {
      id += block == efi::HiiStringBlock::Skip1 ? in.U8() : in.U16();
    } else if (block == efi::HiiStringBlock::Ucs2) {
      list.last_id = std::max(list.last_id, id);
      language.strings[id++] = in.TerminatedUtf16();
    } else {
      return;
    }
  }
}

const Bytes& ExportStrings(const Language& language, StringToken last_id) {
  if (!language.exported.empty() && language.exported_last_id == last_id) return language.exported;
  const auto size = static_cast<uint32_t>(sizeof(efi::HiiStringPackageHeader) + language.code.size() + 1);
  ByteWriter out;
  out.Write(efi::HiiStringPackageHeader{.header_size = size, .blocks_offset = size, .language_name = 1});
  out.TerminatedAscii(language.code);
  auto text = language.strings.begin();
  for (StringToken id = 1; id <= last_id; ++id) {
    while (text != language.strings.end() && text->first < id) ++text;
    const bool known = text != language.strings.end() && text->first == id;
    out.Write(efi::HiiStringBlock::Ucs2).TerminatedUtf16(known ? text->second : u"");
  }
  out.Write(efi::HiiStringBlock::End).Patch(0, efi::HiiPackageHeader::Make(HiiPackageType::Strings, out.size()));
  language.exported = out.Finish();
  language.exported_last_id = last_id;
  return language.exported;
}

std::vector<Bytes> SplitList(const efi::HiiPackageListHeader* header) {
  const auto* start = reinterpret_cast<const uint8_t*>(header);
  ByteReader in({start, ReadAt<efi::HiiPackageListHeader>({start, sizeof(*header)})->length});
  std::vector<Bytes> packages;
  for (in.Skip(sizeof(*header));;) {
    const auto package = ByteReader(in).Read<efi::HiiPackageHeader>();
    if (package.length() < sizeof(package) || package.length() > in.remaining()) Misuse("a malformed package list");
    if (package.type() == HiiPackageType::End) return packages;
    packages.push_back(ToVector(in.Take(package.length())));
  }
}

void AddPackages(efi::HiiHandle handle, const std::vector<Bytes>& packages, HiiNotifyType what) {
  for (const Bytes& package : packages) {
    if (TypeOf(package) == HiiPackageType::Strings) {
      AddStrings(*FindList(handle), package);
    } else {
      FindList(handle)->packages.push_back(package);
    }
    Tell(what, handle, package);
  }
}

void RemovePackages(efi::HiiHandle handle, HiiPackageType type) {
  const auto doomed = [type](const Bytes& package) { return type == HiiPackageType::All || TypeOf(package) == type; };
  for (const Bytes& package : std::vector(FindList(handle)->packages)) {
    if (doomed(package)) Tell(HiiNotifyType::RemovePack, handle, package);
  }
  std::erase_if(FindList(handle)->packages, doomed);
  if (type != HiiPackageType::Strings && type != HiiPackageType::All) return;
  PackageList& list = *FindList(handle);
  for (const Language& language : std::exchange(list.languages, {})) {
    Tell(HiiNotifyType::RemovePack, handle, ExportStrings(language, list.last_id));
  }
}

Status NewPackageList(Database*, const efi::HiiPackageListHeader* header, efi::Handle driver, efi::HiiHandle* handle) {
  if (!header || !handle) return Status::InvalidParameter;
  const Guid guid = *ReadAt<Guid>({reinterpret_cast<const uint8_t*>(header), sizeof(Guid)});
  for (const auto& [known, list] : TheHii().lists) {
    if (list.guid == guid && list.driver == driver) return Status::InvalidParameter;
  }
  std::vector<Bytes> packages = SplitList(header);
  if (const auto path = DevicePath::OfHandle(driver)) {
    packages.push_back(MakePackage(HiiPackageType::DevicePath, path->bytes()));
  }
  std::vector<efi::HiiHandle>& freed = TheHii().freed;
  const auto created = freed.empty() ? reinterpret_cast<efi::HiiHandle>(++TheHii().last_handle) : freed.back();
  if (!freed.empty()) freed.pop_back();
  TheHii().lists[created] = {guid, driver};
  AddPackages(created, packages, HiiNotifyType::NewPack);
  *handle = created;
  return Status::Success;
}

Status RemovePackageList(Database*, efi::HiiHandle handle) {
  if (!FindList(handle)) return Status::NotFound;
  RemovePackages(handle, HiiPackageType::All);
  TheHii().lists.erase(handle);
  TheHii().freed.push_back(handle);
  return Status::Success;
}

Status UpdatePackageList(Database*, efi::HiiHandle handle, const efi::HiiPackageListHeader* header) {
  if (!FindList(handle)) return Status::NotFound;
  const std::vector<Bytes> packages = SplitList(header);
  for (const Bytes& package : packages) RemovePackages(handle, TypeOf(package));
  AddPackages(handle, packages, HiiNotifyType::AddPack);
  return Status::Success;
}

Status ListPackageLists(Database*, HiiPackageType type, const Guid*, size_t* size, efi::HiiHandle* out) {
  std::vector<efi::HiiHandle> handles;
  for (const auto& [handle, list] : TheHii().lists) {
    const bool has = std::any_of(list.packages.begin(), list.packages.end(),
                                 [type](const Bytes& package) { return TypeOf(package) == type; });
    if (has || type == HiiPackageType::All || (type == HiiPackageType::Strings && !list.languages.empty())) {
      handles.push_back(handle);
    }
  }
  return handles.empty() ? Status::NotFound : CopyOut(BytesOfElements(handles), size, out);
}

// Measured first, as a real database does, so that asking for the size copies nothing and the answer is written once.
Status ExportPackageLists(Database*, efi::HiiHandle wanted, size_t* size, efi::HiiPackageListHeader* buffer) {
  if (const Status fault = Injected(Call::ExportPackageLists); Failed(fault)) return fault;
  if (wanted && !FindList(wanted)) return Status::NotFound;
  const Bytes end = MakePackage(HiiPackageType::End, {});
  const auto exported = [&](const auto& each_list) {
    for (const auto& [handle, list] : TheHii().lists) {
      if (!wanted || handle == wanted) each_list(list);
    }
  };
  const auto list_size = [&](const PackageList& list) {
    size_t bytes = sizeof(efi::HiiPackageListHeader) + end.size();
    for (const Bytes& package : list.packages) bytes += package.size();
    for (const Language& language : list.languages) bytes += ExportStrings(language, list.last_id).size();
    return bytes;
  };
  size_t needed = 0;
  exported([&](const PackageList& list) { needed += list_size(list); });
  if (const Status room = CheckRoom(needed, size, buffer); Failed(room)) return room;

  auto* out = reinterpret_cast<uint8_t*>(buffer);
  const auto append = [&](ByteSpan bytes) { out = std::copy(bytes.begin(), bytes.end(), out); };
  exported([&](const PackageList& list) {
    append(BytesOf(efi::HiiPackageListHeader{list.guid, static_cast<uint32_t>(list_size(list))}));
    for (const Bytes& package : list.packages) append(package);
    for (const Language& language : list.languages) append(ExportStrings(language, list.last_id));
    append(end);
  });
  return Status::Success;
}

Database database = {
    .NewPackageList = NewPackageList,
    .RemovePackageList = RemovePackageList,
    .UpdatePackageList = UpdatePackageList,
    .ListPackageLists = ListPackageLists,
    .ExportPackageLists = ExportPackageLists,
    .RegisterPackageNotify =
        [](Database*, HiiPackageType type, const Guid*, efi::HiiPackageNotify notify, HiiNotifyType what,
           efi::Handle* key) {
          *key = reinterpret_cast<efi::Handle>(++TheHii().last_handle);
          TheHii().watchers[*key] = {type, what, notify};
          return Status::Success;
        },
    .UnregisterPackageNotify =
        [](Database*, efi::Handle key) { return TheHii().watchers.erase(key) ? Status::Success : Status::NotFound; },
    .GetPackageListHandle =
        [](Database*, efi::HiiHandle handle, efi::Handle* driver) {
          if (!FindList(handle)) return Status::InvalidParameter;
          *driver = FindList(handle)->driver;
          return Status::Success;
        },
};

// A new id exists in every language of the list, and is empty in all but the one given.
Status NewString(efi::HiiStringProtocol*, efi::HiiHandle handle, StringToken* id, const char* code, const char16_t*,
                 const char16_t* text, const efi::FontInfo*) {
  if (!id || !code || !text) return Status::InvalidParameter;
  PackageList* list = FindList(handle);
  if (!list) return Status::NotFound;
  if (const Status fault = Injected(Call::SetString); Failed(fault)) return fault;
  if (list->last_id + 1 == kNoString) return Status::OutOfResources;
  // A language that the list lacks comes as a package of its own, which the database announces.
  const bool new_language = !FindLanguage(*list, code);
  if (new_language) list->languages.push_back({code});
  *id = ++list->last_id;
  for (Language& language : list->languages) language.strings[*id];
  Language& language = *FindLanguage(*list, code);
  language.strings[*id] = text;
  language.exported.clear();
  if (new_language) Tell(HiiNotifyType::NewPack, handle, ExportStrings(language, list->last_id));
  return Status::Success;
}

Status GetString(efi::HiiStringProtocol*, const char* code, efi::HiiHandle handle, StringToken id, char16_t* text,
                 size_t* size, efi::FontInfo** font) {
  if (!code || id == 0) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::GetString); Failed(fault)) return fault;
  PackageList* list = FindList(handle);
  if (!list) return Status::NotFound;
  if (font) *font = nullptr;
  Language* language = FindLanguage(*list, code);
  if (!language || !language->strings.contains(id))
    return id <= list->last_id ? Status::InvalidLanguage : Status::NotFound;
  return CopyOut(ByteWriter().TerminatedUtf16(language->strings[id]).bytes(), size, text);
}

Status SetString(efi::HiiStringProtocol*, efi::HiiHandle handle, StringToken id, const char* code, const char16_t* text,
                 const efi::FontInfo*) {
  if (!code || !text || id == 0) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::SetString); Failed(fault)) return fault;
  PackageList* list = FindList(handle);
  Language* language = list ? FindLanguage(*list, code) : nullptr;
  if (!language || id > list->last_id) return Status::NotFound;
  language->strings[id] = text;
  language->exported.clear();
  return Status::Success;
}

Status GetLanguages(efi::HiiStringProtocol*, efi::HiiHandle handle, char* out, size_t* size) {
  if (const Status fault = Injected(Call::GetLanguages); Failed(fault)) return fault;
  if (!FindList(handle) || FindList(handle)->languages.empty()) return Status::NotFound;
  std::string codes;
  for (const Language& language : FindList(handle)->languages) codes += (codes.empty() ? "" : ";") + language.code;
  return CopyOut(ByteWriter().TerminatedAscii(codes).bytes(), size, out);
}

efi::HiiStringProtocol strings = {NewString, GetString, SetString, GetLanguages};

}  // namespace

void InstallHiiDatabase() {
  (void)InstallProtocol(database);
  (void)InstallProtocol(strings);
}

}  // namespace ovi::bed
