#pragma once

// All that a scene or template needs of the theme: look.h has the colours and sizes, box.h the pieces, and this file
// the frames around them.
//
//     Ref<Object> BuildRename() {
//         auto [dialog, panel] = theme::Dialog<DialogRename>({560, 0});
//         panel.Title("名前の変更");
//         FIELD(dialog, m_EditName) = panel.Field("名前", 12);
//         panel.Buttons({BIND(dialog, PushClose), "やめる"}, {BIND(dialog, PushChange), "変更する"});
//         return dialog->object();
//     }

#include "scenes/theme/box.h"

namespace theme {

/// The state that the trigger "Close" leads to, unless another name is given.
inline constexpr char kCloseState[] = "Close";

/// An animator on `root` that fades it in whenever it becomes active or gets the trigger "Open", and out on the trigger
/// "Close". `grown`, if any, also swells and shrinks a little.
Ref<Animator> AddOpenClose(Ref<Object> root, Ref<Object> grown, Action onOpened, Action onClosed,
                           const std::string& closeState = kCloseState);

/// Draws a dialog's frame on the box and makes it a column. A height of 0 follows the content.
Box DressDialog(Box box, Vec2 size);
/// Gives a full-screen box its background and, unless the title is empty, a header kHeaderHeight high.
void DressPanel(Box box, std::string title);

template <class T>
struct Framed {
    Ref<T> component;
    Box box;
};

/// Puts a T on `root`, with the animator that calls its OpenAnimaEnd and CloseAnimaEnd.
template <class T>
Ref<T> AddAnimated(Box root, Ref<Object> grown) {
    const Ref<T> dialog = root.Add<T>();
    AddOpenClose(root.object(), grown, BIND(dialog, OpenAnimaEnd).action, BIND(dialog, CloseAnimaEnd).action);
    return dialog;
}

/// The name of a class without a namespace.
std::string ClassName(const std::type_info& type);

/// A dialog, named after its class, and the column inside its frame. A height of 0 follows the content.
template <class T>
Framed<T> Dialog(Vec2 size) {
    const Box root = DressDialog(Root(ClassName(typeid(T))), size);
    return {AddAnimated<T>(root, root.object()), root};
}

/// A full-screen panel, named after its class, and its whole area, in which things are placed by hand.
template <class T>
Framed<T> Panel(std::string title) {
    const Box root = Root(ClassName(typeid(T))).Fill();
    DressPanel(root, std::move(title));
    return {AddAnimated<T>(root, nullptr), root};
}

}  // namespace theme
