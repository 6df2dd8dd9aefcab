// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A clipboard manager that keeps what a program leaves on the clipboard as it
// exits, by the freedesktop clipboard manager convention and nothing else: it
// owns CLIPBOARD_MANAGER; when the CLIPBOARD's owner asks for that selection
// converted to SAVE_TARGETS, it converts the CLIPBOARD to each target the owner
// offers, takes the CLIPBOARD over, answers the owner, and from then on serves
// what it saved. It never reads the clipboard otherwise, so a text that
// survives its owner came through the convention. It prints one line once it
// owns CLIPBOARD_MANAGER, one per target saved ("saved UTF8_STRING 312") and
// one when it owns the CLIPBOARD.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// xcb hands out replies and events allocated with malloc, which the caller must release with free,
// not delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Deduces the reply type, so that each call site can wrap an xcb result directly. A null result
// stays null and must be tested before use.
template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// `format` is the size of one unit in bits, as X properties define it, while `data` is counted in
// bytes; serve() converts between the two.
struct SavedTarget {
    xcb_atom_t target;
    xcb_atom_t type;
    std::uint8_t format;
    std::vector<std::uint8_t> data;
};

class ClipboardManager {
public:
    // The window is never mapped: it exists to own selections and to receive converted data in a
    // property. The property events selected here match neither case in run() and are dropped
    // there.
    explicit ClipboardManager(xcb_connection_t* connection) : m_connection(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }

    bool takeManagerSelection() {
        xcb_set_selection_owner(m_connection, m_window, m_manager, XCB_CURRENT_TIME);
        // Taking a selection has no reply of its own, so the owner is read back from the server to
        // learn whether the request took effect.
        const auto owner = own(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, m_manager), nullptr));
        return owner != nullptr && owner->owner == m_window;
    }

    // Handles one event at a time until nextEvent() gives null, which happens when the connection
    // is lost.
    void run() {
        while (auto event = nextEvent()) {
            // The top bit only marks events sent by another client through SendEvent; it is masked
            // off so that those match too.
            const auto kind = static_cast<std::uint8_t>(event->response_type & ~0x80);
            if (kind == XCB_SELECTION_REQUEST) {
                answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
            } else if (kind == XCB_SELECTION_CLEAR) {
                // Another client has taken the selection over, so the saved data is dropped and
                // serve() refuses CLIPBOARD requests until the next save.
                m_saved.clear();
            }
        }
    }

private:
    xcb_atom_t atom(const char* name) const {
        // The 0 lets the server create a name it does not know yet. A failed request gives
        // XCB_ATOM_NONE.
        const auto reply = own(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string nameOf(xcb_atom_t atom) const {
        const auto reply = own(
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
        if (reply == nullptr) {
            return "?";
        }
        // The name in the reply is not null-terminated, so its length has to be passed.
        return std::string(xcb_get_atom_name_name(reply.get()),
                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
    }

    // Events set aside by convertClipboard() come before new ones, which keeps them in the order
    // they arrived.
    Owned<xcb_generic_event_t> nextEvent() {
        if (!m_deferred.empty()) {
            Owned<xcb_generic_event_t> event = std::move(m_deferred.front());
            m_deferred.pop_front();
            return event;
        }
        return own(xcb_wait_for_event(m_connection));
    }

    // Converts the CLIPBOARD to `target` into our window's property and reads
    // it; events that come meanwhile are handled afterwards. Incremental
    // transfers are refused: nothing saved.
    bool convertClipboard(xcb_atom_t target, SavedTarget& saved) {
        xcb_convert_selection(m_connection, m_window, m_clipboard, target, m_property,
                              XCB_CURRENT_TIME);
        // Waiting for an event does not send buffered requests; without the flush the owner would
        // never see this one and the loop would wait for nothing.
        xcb_flush(m_connection);
        // Reads from the connection and not through nextEvent(), which would hand back the very
        // events deferred here.
        while (auto event = own(xcb_wait_for_event(m_connection))) {
            if ((event->response_type & ~0x80) != XCB_SELECTION_NOTIFY) {
                m_deferred.push_back(std::move(event));
                continue;
            }
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            // This is how the owner says that it cannot give this target.
            if (notify->property == XCB_ATOM_NONE) {
                return false;
            }
            // The 1 deletes the property once it is read whole, leaving it clear for the next
            // conversion. The length is in units of four bytes, so UINT32_MAX / 4 (1073741823)
            // asks for everything in one reply.
            const auto value = own(xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY,
                                 0, UINT32_MAX / 4),
                nullptr));
            // A value of type INCR only announces a transfer in pieces and holds none of the data.
            if (value == nullptr || value->type == m_incr) {
                return false;
            }
            const auto* bytes =
                static_cast<const std::uint8_t*>(xcb_get_property_value(value.get()));
            // The bytes are copied because the reply that holds them is freed on return.
            saved = {target, value->type, value->format,
                     std::vector<std::uint8_t>(bytes,
                                               bytes + xcb_get_property_value_length(value.get()))};
            return true;
        }
        return false;
    }

    // TARGETS, MULTIPLE and TIMESTAMP describe or bundle the selection rather than hold its
    // content. The others ask the owner to act: converting DELETE, for one, would make it remove
    // its data.
    bool isSideEffectOrMeta(xcb_atom_t target) const {
        for (const xcb_atom_t skipped : {m_targets, m_multiple, m_timestamp, m_saveTargets,
                                         m_delete, m_insertProperty, m_insertSelection}) {
            if (target == skipped) {
                return true;
            }
        }
        return false;
    }

    // Asks for the list of targets first, then for each one in turn. A target that is refused or
    // comes incrementally is left out and the others are still saved.
    void saveClipboard() {
        m_saved.clear();
        SavedTarget offered;
        if (!convertClipboard(m_targets, offered) || offered.format != 32) {
            return;
        }
        // The list arrives as bytes: 12 of them make 3 atoms of four bytes each.
        std::vector<xcb_atom_t> targets(offered.data.size() / sizeof(xcb_atom_t));
        std::memcpy(targets.data(), offered.data.data(), targets.size() * sizeof(xcb_atom_t));
        for (const xcb_atom_t target : targets) {
            SavedTarget saved;
            if (!isSideEffectOrMeta(target) && convertClipboard(target, saved)) {
                std::printf("saved %s %zu\n", nameOf(target).c_str(), saved.data.size());
                m_saved.push_back(std::move(saved));
            }
        }
        // Ownership changes only after the last conversion, since from then on requests for the
        // CLIPBOARD come to this window. With nothing saved, the current owner keeps it.
        if (!m_saved.empty()) {
            xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
            std::puts("owns CLIPBOARD");
        }
        // Output to a pipe is held in a buffer, so a reader would otherwise not see these lines
        // while the program runs.
        std::fflush(stdout);
    }

    // Writes the answer to a request into the requestor's property; false
    // when there is none to give.
    bool serve(const xcb_selection_request_event_t& request, xcb_atom_t property) {
        if (request.selection == m_manager) {
            if (request.target != m_saveTargets) {
                return false;
            }
            // Runs to its end before the request is answered, so the owner is told only once its
            // data has been copied and it may exit.
            saveClipboard();
            // A side-effect target done: a property of type NULL and no length.
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                m_null, 32, 0, nullptr);
            return true;
        }
        if (request.selection != m_clipboard || m_saved.empty()) {
            return false;
        }
        if (request.target == m_targets) {
            // The list is rebuilt from what was saved, with TARGETS itself added: two saved
            // targets give three atoms.
            std::vector<xcb_atom_t> targets{m_targets};
            for (const SavedTarget& saved : m_saved) {
                targets.push_back(saved.target);
            }
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(targets.size()),
                                targets.data());
            return true;
        }
        for (const SavedTarget& saved : m_saved) {
            if (saved.target == request.target) {
                // The length is in units of `format` bits, not in bytes: 12 bytes at format 32 are
                // 3 units.
                xcb_change_property(
                    m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, saved.type,
                    saved.format,
                    static_cast<std::uint32_t>(saved.data.size() / (saved.format / 8u)),
                    saved.data.data());
                return true;
            }
        }
        return false;
    }

    void answer(const xcb_selection_request_event_t& request) {
        // Obsolete clients name no property: the target serves as one.
        const xcb_atom_t property =
            request.property != XCB_ATOM_NONE ? request.property : request.target;
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        // serve() writes the property before the notification is sent, because the requestor reads
        // it on being notified. A refusal is answered as well, with no property, so that the
        // requestor does not go on waiting.
        notify.property = serve(request, property) ? property : xcb_atom_t{XCB_ATOM_NONE};
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(m_connection);
    }

    // Must stay declared before the atoms: members are initialised in declaration order, and
    // atom() uses the connection.
    xcb_connection_t* m_connection;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    const xcb_atom_t m_clipboard = atom("CLIPBOARD");
    const xcb_atom_t m_manager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t m_saveTargets = atom("SAVE_TARGETS");
    const xcb_atom_t m_targets = atom("TARGETS");
    const xcb_atom_t m_multiple = atom("MULTIPLE");
    const xcb_atom_t m_timestamp = atom("TIMESTAMP");
    const xcb_atom_t m_delete = atom("DELETE");
    const xcb_atom_t m_insertProperty = atom("INSERT_PROPERTY");
    const xcb_atom_t m_insertSelection = atom("INSERT_SELECTION");
    const xcb_atom_t m_incr = atom("INCR");
    const xcb_atom_t m_null = atom("NULL");
    // One property receives every conversion in turn, which works because convertClipboard()
    // finishes with one target before the next is asked for.
    const xcb_atom_t m_property = atom("KALIMBRA_SAVED");
    std::vector<SavedTarget> m_saved;
    // Filled by convertClipboard() and emptied by nextEvent(), so a request that arrives during a
    // save is answered after it.
    std::deque<Owned<xcb_generic_event_t>> m_deferred;
};

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect() does not return null on failure; the error has to be asked for.
    if (xcb_connection_has_error(connection) != 0) {
        return 1;
    }
    ClipboardManager manager(connection);
    if (!manager.takeManagerSelection()) {
        return 1;
    }
    // Printed only once ownership is confirmed, so whoever started the program can wait for this
    // line before relying on it.
    std::puts("owns CLIPBOARD_MANAGER");
    std::fflush(stdout);
    manager.run();
    return 0;
}
