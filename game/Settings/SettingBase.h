#pragma once
// The generic settings table: named groups of rows. Two lookup maps (group name -> first group
// of that name, row key -> first row of that key) are built lazily on the first lookup and
// rebuilt only after an edit: the editing operations below and a read of the asset bump an edit
// version, and a lookup rebuilds when the maps were built at another version (or when the group
// list itself was appended to or moved). An unknown key yields null, never an error.
// SettingBase<> is the non-generic, empty asset class of the same name.
//
// The maps point into Groups: code that edits the rows of a group directly (rather than through
// the editing operations below) calls Load(true) before the next lookup.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/InfoBase.h"
#include "game/Settings/IntSettingDictionary.h"

namespace Tarn::Settings {

// A table type whose sync step was left to the base class.
class SettingSyncException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class G = void, class I = void>
class SettingBase;

template <>
class SettingBase<void, void> : public Engine::ScriptableObject {
public:
    static void Reflect(Engine::TypeBuilder<SettingBase>& t);
};

template <class G, class I>
class SettingBase : public Engine::ScriptableObject {
    static_assert(std::is_base_of_v<GroupBase<I>, G>, "groups derive from GroupBase<I>");
    static_assert(std::is_base_of_v<InfoBase, I>, "rows derive from InfoBase");

public:
    using GroupType = G;
    using InfoType = I;

    std::vector<G> Groups;

    SettingBase() = default;
    ~SettingBase() override = default;

    const IntSettingDictionary<G>& m_groups() const { return groups; }
    void Setm_groups(const IntSettingDictionary<G>& value) { groups.CopyFrom(value); }
    const IntSettingDictionary<I>& m_infos() const { return _infos; }
    void Setm_infos(const IntSettingDictionary<I>& value) { _infos.CopyFrom(value); }

    // Rebuilds both maps, unless not forced and nothing was edited since they were built.
    void Load(bool isForceReload) {
        if (!isForceReload && m_builtVersion == m_editVersion && m_builtGroups == Groups.data() &&
            m_builtGroupCount == Groups.size())
            return;
        SyncData();
        groups.Clear();
        _infos.Clear();
        for (G& group : Groups) {
            if (group.Group.empty()) continue;
            for (I& info : group.Infos) _infos.TryAdd(info.Key(), &info);
            groups.TryAdd(group.Group, &group);
        }
        m_builtVersion = m_editVersion;
        m_builtGroups = Groups.data();
        m_builtGroupCount = Groups.size();
    }

    // Bumped by every edit the maps must follow.
    unsigned EditVersion() const { return m_editVersion; }

    // Copies each group's name (and whatever else the table restores) into its rows; run at the
    // start of every rebuild.
    virtual void SyncData() { throw SettingSyncException("TODO: sync data from group to info."); }

    std::vector<std::string> AllGroups() {
        Load(false);
        std::vector<std::string> names;
        names.reserve(groups.Count());
        for (const auto& entry : groups) names.push_back(entry.first);
        return names;
    }

    std::vector<std::string> AllKeys() {
        Load(false);
        std::vector<std::string> keys;
        keys.reserve(_infos.Count());
        for (const auto& entry : _infos) keys.push_back(entry.first);
        return keys;
    }

    // Every row in map order: groups and rows in authored order, later duplicates of a key left out.
    std::vector<const I*> Infos() {
        Load(false);
        std::vector<const I*> rows;
        rows.reserve(_infos.Count());
        for (const auto& entry : _infos) rows.push_back(entry.second);
        return rows;
    }

    // The mapped rows whose group is exactly this name (every group of that name), in map order.
    std::vector<const I*> GetInfos(std::string_view group) {
        Load(false);
        std::vector<const I*> rows;
        for (const auto& entry : _infos)
            if (entry.second->Group() == group) rows.push_back(entry.second);
        return rows;
    }

    const I* GetInfo(std::string_view key) {
        Load(false);
        return _infos.Find(key);
    }

    const G* GetGroup(std::string_view key) {
        Load(false);
        return groups.Find(key);
    }

    // Editing operations of the authoring tool.
    void AddGroup(G group) {
        Groups.push_back(std::move(group));
        ++m_editVersion;
    }

    void AddInfo(std::string_view group, I info) {
        for (G& g : Groups) {
            if (g.Group == group) {
                g.Infos.push_back(std::move(info));
                ++m_editVersion;
                return;
            }
        }
    }

    void RemoveInfo(std::string_view group, std::string_view target) {
        for (G& g : Groups) {
            if (g.Group != group) continue;
            auto it =
                std::find_if(g.Infos.begin(), g.Infos.end(), [&](const I& i) { return i.Target == target; });
            if (it == g.Infos.end()) continue;
            g.Infos.erase(it);
            ++m_editVersion;
            Load(true);
            return;
        }
    }

    void MoveUp(std::string_view group) {
        int i = FindIndex_Group(group);
        if (i > 0) Swap(Groups, i, i - 1);
    }

    void MoveDown(std::string_view group) {
        int i = FindIndex_Group(group);
        if (i >= 0 && i < static_cast<int>(Groups.size()) - 1) Swap(Groups, i, i + 1);
    }

    void MoveUp(std::string_view group, std::string_view target) {
        int g = FindIndex_Group(group);
        if (g < 0) return;
        auto& infos = Groups[static_cast<size_t>(g)].Infos;
        int i = FindIndex_Info(Groups[static_cast<size_t>(g)], target);
        if (i > 0) Swap(infos, i, i - 1);
    }

    void MoveDown(std::string_view group, std::string_view target) {
        int g = FindIndex_Group(group);
        if (g < 0) return;
        auto& infos = Groups[static_cast<size_t>(g)].Infos;
        int i = FindIndex_Info(Groups[static_cast<size_t>(g)], target);
        if (i >= 0 && i < static_cast<int>(infos.size()) - 1) Swap(infos, i, i + 1);
    }

    int FindIndex_Group(std::string_view group) const {
        for (size_t i = 0; i < Groups.size(); ++i)
            if (Groups[i].Group == group) return static_cast<int>(i);
        return -1;
    }

    int FindIndex_Info(const G& groupBase, std::string_view target) const {
        for (size_t i = 0; i < groupBase.Infos.size(); ++i)
            if (groupBase.Infos[i].Target == target) return static_cast<int>(i);
        return -1;
    }

    // Exchanges two elements of one of the table's lists, then rebuilds the maps.
    template <class T>
    void Swap(std::vector<T>& list, int index1, int index2) {
        std::swap(list.at(static_cast<size_t>(index1)), list.at(static_cast<size_t>(index2)));
        ++m_editVersion;
        Load(true);
    }

    // Empty group: the groups by name; otherwise the rows of every group of that name by target.
    void Sort(std::string_view group) {
        if (group.empty()) {
            std::stable_sort(Groups.begin(), Groups.end(),
                             [](const G& x, const G& y) { return CompareGroup(x, y) < 0; });
        } else {
            for (G& g : Groups) {
                if (g.Group != group) continue;
                std::stable_sort(g.Infos.begin(), g.Infos.end(),
                                 [](const I& x, const I& y) { return CompareInfo(x, y) < 0; });
            }
        }
        ++m_editVersion;
        Load(true);
    }

    static int CompareGroup(const G& x, const G& y) { return x.Group.compare(y.Group); }
    static int CompareInfo(const I& x, const I& y) { return x.Target.compare(y.Target); }

    // A read replaces the rows the maps point at.
    void OnAfterDeserialize() {
        groups.Clear();
        _infos.Clear();
        ++m_editVersion;
    }

    static void Reflect(Engine::TypeBuilder<SettingBase>& t) {
        t.template Base<Engine::ScriptableObject>();
        t.Field("Groups", &SettingBase::Groups);
    }

protected:
    // The common sync step: each group's name into its rows.
    void SyncGroupNames() {
        for (G& group : Groups)
            for (I& info : group.Infos) info.SetGroup(group.Group);
    }

private:
    IntSettingDictionary<G> groups;
    IntSettingDictionary<I> _infos;
    // The maps are current while they were built at the edit version, over this group list. An
    // empty table starts out current.
    unsigned m_editVersion = 0;
    unsigned m_builtVersion = 0;
    const G* m_builtGroups = nullptr;
    size_t m_builtGroupCount = 0;
};

}  // namespace Tarn::Settings
