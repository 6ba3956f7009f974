<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
  <context>
    <name>AboutBox</name>
    <message>
      <source>关于 </source>
      <translation>About </translation>
    </message>
    <message>
      <source>绘制函数图像的桌面程序:显函数、参数方程、极坐标、多边形和圆锥曲线。</source>
      <translation>A desktop program that plots graphs: explicit functions, parametric equations, polar curves, polygons and conic sections.</translation>
    </message>
    <message>
      <source>确定</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>Calculator</name>
    <message>
      <source>注意:这里微分精度有限</source>
      <translation>Note: the derivative here has limited precision</translation>
    </message>
    <message>
      <source>从</source>
      <translation> from</translation>
    </message>
    <message>
      <source>到</source>
      <translation>to</translation>
    </message>
    <message>
      <source>注意:这里积分精度为0.0001</source>
      <translation>Note: the integral here is accurate to 0.0001</translation>
    </message>
    <message>
      <source>精度</source>
      <translation>Precision</translation>
    </message>
    <message>
      <source>左极限=</source>
      <translation>Left limit =</translation>
    </message>
    <message>
      <source>右极限=</source>
      <translation>Right limit =</translation>
    </message>
    <message>
      <source>若要输入“无穷大”,请输入一个足够大的数字,如10^100</source>
      <translation>For “infinity”, enter a large enough number, such as 10^100</translation>
    </message>
    <message>
      <source>在</source>
      <translation> at </translation>
    </message>
    <message>
      <source>点 X</source>
      <translation>Point X</translation>
    </message>
    <message>
      <source>点 Y</source>
      <translation>Point Y</translation>
    </message>
    <message>
      <source> X的系数</source>
      <translation> coefficient of X</translation>
    </message>
    <message>
      <source> Y的系数</source>
      <translation> coefficient of Y</translation>
    </message>
    <message>
      <source> 常数项</source>
      <translation> constant term</translation>
    </message>
    <message>
      <source>点1 X</source>
      <translation>Point 1 X</translation>
    </message>
    <message>
      <source>点1 Y</source>
      <translation>Point 1 Y</translation>
    </message>
    <message>
      <source>点2 X</source>
      <translation>Point 2 X</translation>
    </message>
    <message>
      <source>点2 Y</source>
      <translation>Point 2 Y</translation>
    </message>
    <message>
      <source>直线</source>
      <translation>Line</translation>
    </message>
    <message>
      <source>直线1</source>
      <translation>Line 1</translation>
    </message>
    <message>
      <source>直线2</source>
      <translation>Line 2</translation>
    </message>
    <message>
      <source>平行,距离</source>
      <translation>Parallel, distance </translation>
    </message>
    <message>
      <source>重合</source>
      <translation>Coincident</translation>
    </message>
  </context>
  <context>
    <name>CurveStyle</name>
    <message>
      <source>相关</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>自定常量a</source>
      <translation>Constant a</translation>
    </message>
    <message>
      <source>画线</source>
      <translation>Lines</translation>
    </message>
    <message>
      <source>画点</source>
      <translation>Points</translation>
    </message>
    <message>
      <source>线条颜色</source>
      <translation>Line colour</translation>
    </message>
    <message>
      <source>线条宽度</source>
      <translation>Line width</translation>
    </message>
  </context>
  <context>
    <name>Document</name>
    <message>
      <source>函数已存在,重新定义?</source>
      <translation>The function already exists. Redefine it?</translation>
    </message>
    <message>
      <source>此文件已经存在,覆盖?</source>
      <translation>This file already exists. Replace it?</translation>
    </message>
    <message>
      <source>若要保存文件,先要保存自定义函数模板。</source>
      <translation>To save the file, save the custom function module first.</translation>
    </message>
    <message>
      <source>函数模板另存为</source>
      <translation>Save Function Module As</translation>
    </message>
    <message>
      <source>XML 函数模板文件 (*.krmx);;函数模板文件 (*.krm);;所有文件 (*)</source>
      <translation>XML function modules (*.krmx);;Function modules (*.krm);;All files (*)</translation>
    </message>
    <message>
      <source>确定删除?</source>
      <translation>Delete it?</translation>
    </message>
    <message>
      <source>全部清除。确定?</source>
      <translation>Clear all functions?</translation>
    </message>
    <message>
      <source>函数名称有误!</source>
      <translation>The function name is invalid!</translation>
    </message>
    <message>
      <source>函数体有误!</source>
      <translation>The function body is invalid!</translation>
    </message>
    <message>
      <source>函数已定义!</source>
      <translation>The function is already defined!</translation>
    </message>
    <message>
      <source>自定义函数已满!</source>
      <translation>The custom functions are full!</translation>
    </message>
    <message>
      <source>函数模板只能保存为 .krmx 或 .krm 文件!</source>
      <translation>A function module can only be saved as a .krmx or .krm file!</translation>
    </message>
    <message>
      <source>这是系统或启动函数模板的文件,不能用来保存外部函数模板!</source>
      <translation>This is the file of the system or start-up module; it cannot hold an external module!</translation>
    </message>
    <message>
      <source>保存文件失败!</source>
      <translation>The file could not be saved!</translation>
    </message>
    <message>
      <source>保存文件失败,请尝试保存为XML格式</source>
      <translation>The file could not be saved. Please try saving it in XML format</translation>
    </message>
    <message>
      <source>显示(&amp;S)</source>
      <translation>&amp;Show</translation>
    </message>
    <message>
      <source>隐藏(&amp;H)</source>
      <translation>&amp;Hide</translation>
    </message>
    <message>
      <source>函数已画满!</source>
      <translation>No more functions can be plotted!</translation>
    </message>
    <message>
      <source>文件: </source>
      <translation>File: </translation>
    </message>
    <message>
      <source> 中的第 </source>
      <translation>, character </translation>
    </message>
    <message>
      <source> 个字符 </source>
      <translation> </translation>
    </message>
    <message>
      <source>正在读取文件...</source>
      <translation>Reading the file...</translation>
    </message>
    <message>
      <source>正在加载函数模块...</source>
      <translation>Loading the function module...</translation>
    </message>
    <message>
      <source>正在加载函数...</source>
      <translation>Loading the functions...</translation>
    </message>
    <message>
      <source>内部错误</source>
      <translation>Internal error</translation>
    </message>
    <message>
      <source>您的函数需要修改,因为您引用的那些自定义函数已不存在!</source>
      <translation>Your functions need editing: the custom functions they use no longer exist!</translation>
    </message>
    <message>
      <source>表达式 </source>
      <translation>Expression </translation>
    </message>
  </context>
  <context>
    <name>Expression</name>
    <message>
      <source>括号不配对</source>
      <translation>Unmatched brackets</translation>
    </message>
    <message>
      <source>非法字符</source>
      <translation>Invalid character</translation>
    </message>
    <message>
      <source>表达式太长</source>
      <translation>Expression too long</translation>
    </message>
    <message>
      <source>在</source>
      <translation> at </translation>
    </message>
    <message>
      <source>“%1”的值无定义!</source>
      <translation>The value of “%1” is undefined!</translation>
    </message>
  </context>
  <context>
    <name>SettingsStore</name>
    <message>
      <source>第%1行有误</source>
      <translation>error in line %1</translation>
    </message>
    <message>
      <source>不是文本文件或文件过大</source>
      <translation>not a text file, or too large</translation>
    </message>
    <message>
      <source>注册表文件已损坏(%1),也无法改名保存:
%2

在修复或移走此文件之前,程序的设置不能保存。</source>
      <translation>The settings file is damaged (%1) and cannot be renamed:
%2

The program's settings cannot be saved until this file is repaired or moved away.</translation>
    </message>
    <message>
      <source>注册表文件已损坏(%1):
%2

原文件已改名保存为:
%3

程序将使用默认设置。</source>
      <translation>The settings file is damaged (%1):
%2

It was renamed to:
%3

The program uses the default settings.</translation>
    </message>
    <message>
      <source>文件一直被另一个Curvista程序占用</source>
      <translation>the file stays locked by another Curvista</translation>
    </message>
    <message>
      <source>文件夹不可写入</source>
      <translation>the folder is not writable</translation>
    </message>
    <message>
      <source>无法锁定文件</source>
      <translation>the file cannot be locked</translation>
    </message>
    <message>
      <source>无法创建文件夹</source>
      <translation>the folder cannot be created</translation>
    </message>
    <message>
      <source>原文件无法读取</source>
      <translation>the existing file cannot be read</translation>
    </message>
    <message>
      <source>原文件已损坏,也无法改名保存</source>
      <translation>the existing file is damaged and cannot be renamed</translation>
    </message>
    <message>
      <source>设置的内容超过%1 MB</source>
      <translation>the settings exceed %1 MB</translation>
    </message>
    <message>
      <source>无法创建文件</source>
      <translation>the file cannot be created</translation>
    </message>
    <message>
      <source>无法写入文件(磁盘可能已满)</source>
      <translation>the file cannot be written (the disk may be full)</translation>
    </message>
    <message>
      <source>无法写入文件</source>
      <translation>the file cannot be written</translation>
    </message>
    <message>
      <source>
文件: </source>
      <translation>
File: </translation>
    </message>
    <message>
      <source>
原因: </source>
      <translation>
Reason: </translation>
    </message>
  </context>
  <context>
    <name>EntryFields</name>
    <message>
      <source>在</source>
      <translation> at </translation>
    </message>
  </context>
  <context>
    <name>Legend</name>
    <message>
      <source> 渐近线</source>
      <translation> asymptotes</translation>
    </message>
    <message>
      <source> 准线</source>
      <translation> directrix</translation>
    </message>
    <message>
      <source> 一阶导数</source>
      <translation> 1st derivative</translation>
    </message>
    <message>
      <source> 二阶导数</source>
      <translation> 2nd derivative</translation>
    </message>
    <message>
      <source> 积分</source>
      <translation> integral</translation>
    </message>
  </context>
  <context>
    <name>Messages</name>
    <message>
      <source>运行时错误 '</source>
      <translation>Run-time error '</translation>
    </message>
  </context>
  <context>
    <name>Platform</name>
    <message>
      <source>无法把Curvista设为函数文件的默认打开程序:写入</source>
      <translation>Curvista could not be made the default program for function files: writing </translation>
    </message>
    <message>
      <source>失败。
程序将照常启动,下次启动时会再次询问。</source>
      <translation> failed.
The program starts as usual and will ask again at the next start.</translation>
    </message>
    <message>
      <source>启动帮助文件失败!</source>
      <translation>The help file could not be opened!</translation>
    </message>
    <message>
      <source>更新日志文件丢失!</source>
      <translation>The change log file is missing!</translation>
    </message>
    <message>
      <source>没有找到计算器程序,请安装其中之一: %1</source>
      <translation>No calculator program was found; install one of: %1</translation>
    </message>
    <message>
      <source>计算器程序无法启动: %1</source>
      <translation>The calculator program could not be started: %1</translation>
    </message>
    <message>
      <source>PNG 图像 (*.png);;GIF 图像 (*.gif);;位图文件 (*.bmp);;JPEG 图像 (*.jpg *.jpeg *.jfif);;TIFF 图像 (*.tif *.tiff);;图标文件 (*.ico);;SVG 矢量图 (*.svg);;PDF 文档 (*.pdf)</source>
      <translation>PNG image (*.png);;GIF image (*.gif);;Bitmap (*.bmp);;JPEG image (*.jpg *.jpeg *.jfif);;TIFF image (*.tif *.tiff);;Icon (*.ico);;SVG vector image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
      <source>本程序按 MIT 许可证发布,不提供任何担保。</source>
      <translation>This program is released under the MIT licence, without any warranty.</translation>
    </message>
    <message>
      <source>连接服务器出错</source>
      <translation>Could not connect to the server</translation>
    </message>
    <message>
      <source>发现新版本 </source>
      <translation>A new version </translation>
    </message>
    <message>
      <source>,是否下载?</source>
      <translation> is available. Download it?</translation>
    </message>
    <message>
      <source>没有检测到新版本</source>
      <translation>No new version was found</translation>
    </message>
    <message>
      <source>help/index.html</source>
      <translation>help/en/index.html</translation>
    </message>
    <message>
      <source>TIPOFDAY.TXT</source>
      <translation>TIPOFDAY_en.TXT</translation>
    </message>
  </context>
  <context>
    <name>Renderer</name>
    <message>
      <source>坐标系设置不当,多边形无法画下!</source>
      <translation>The polygon does not fit the view as it is set!</translation>
    </message>
    <message>
      <source>条一导(</source>
      <translation> 1st derivative (</translation>
    </message>
    <message>
      <source>条二导(</source>
      <translation> 2nd derivative (</translation>
    </message>
    <message>
      <source>条积分(</source>
      <translation> integral (</translation>
    </message>
    <message>
      <source>条图像(</source>
      <translation> (</translation>
    </message>
    <message>
      <source>正在画第</source>
      <translation>Drawing item </translation>
    </message>
    <message>
      <source>% 已完成)</source>
      <translation>% done)</translation>
    </message>
    <message>
      <source>就绪</source>
      <translation>Ready</translation>
    </message>
    <message>
      <source>正在画坐标系(0% 已完成)</source>
      <translation>Drawing the axes (0% done)</translation>
    </message>
    <message>
      <source>你把坐标轴放得太大或太小了!</source>
      <translation>The axes are zoomed too far in or out!</translation>
    </message>
  </context>
  <context>
    <name>frmElla</name>
    <message>
      <source>插入希腊字母</source>
      <translation>Insert Greek letter</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>frmFunCal</name>
    <message>
      <source>溢出</source>
      <translation>Overflow</translation>
    </message>
    <message>
      <source>精确值</source>
      <translation>exact</translation>
    </message>
    <message>
      <source>函数计算器</source>
      <translation>Function Calculator</translation>
    </message>
    <message>
      <source>您可以从上面的窗口中选择一个已绘制的一般函数, 也可以在下面的窗口中键入函数表达式:</source>
      <translation>Choose a plotted function in the list above, or type an expression in the box below:</translation>
    </message>
    <message>
      <source>选择一个函数用以计算</source>
      <translation>Choose a function to calculate with</translation>
    </message>
    <message>
      <source>请尽量规范表达式</source>
      <translation>Please write the expression as plainly as you can</translation>
    </message>
    <message>
      <source>加入希腊字母(&amp;E)</source>
      <translation>Gr&amp;eek letters</translation>
    </message>
    <message>
      <source>y=f[x] 类型</source>
      <translation>y=f[x] type</translation>
    </message>
    <message>
      <source>x=f[y] 类型</source>
      <translation>x=f[y] type</translation>
    </message>
    <message>
      <source>ρ=f[θ] 类型</source>
      <translation>ρ=f[θ] type</translation>
    </message>
    <message>
      <source>θ=f[ρ] 类型</source>
      <translation>θ=f[ρ] type</translation>
    </message>
    <message>
      <source>求导数/微分</source>
      <translation>Derivative</translation>
    </message>
    <message>
      <source>求定积分</source>
      <translation>Definite integral</translation>
    </message>
    <message>
      <source>求极限</source>
      <translation>Limit</translation>
    </message>
    <message>
      <source>请输入自变量X的值</source>
      <translation>Enter the value of the variable X</translation>
    </message>
    <message>
      <source>请输入自定常量A的值</source>
      <translation>Enter the value of the constant A</translation>
    </message>
    <message>
      <source>函数值结果(应该是精确值)</source>
      <translation>Function value (should be exact)</translation>
    </message>
    <message>
      <source>计算</source>
      <translation>Calculate</translation>
    </message>
    <message>
      <source>关闭</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>frmFunCus</name>
    <message>
      <source>您可以从上面的窗口中选择一个已绘制的一般函数,也可以在下面的窗口中直接输入函数表达式(多个参数请用逗号","分隔,但请注意最多3个,否则程序会出问题)(温馨提示:如果您使用了自定义的文件,请到主窗口菜单把“使用自定义函数”勾上):</source>
      <translation>Choose a function in the list above, or type a definition in the box below (separate parameters with commas ","; at most 3 parameters). Tip: if you use your own module file, tick “Use external custom function file” in the main window's menu:</translation>
    </message>
    <message>
      <source>打开函数模板</source>
      <translation>Open function module</translation>
    </message>
    <message>
      <source>函数模板文件 (*.krm *.krmx);;所有文件 (*)</source>
      <translation>Function modules (*.krm *.krmx);;All files (*)</translation>
    </message>
    <message>
      <source>自定义函数</source>
      <translation>Custom Functions</translation>
    </message>
    <message>
      <source>文件(&amp;F)</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>新建(&amp;N)...</source>
      <translation>&amp;New...</translation>
    </message>
    <message>
      <source>打开(&amp;O)...</source>
      <translation>&amp;Open...</translation>
    </message>
    <message>
      <source>保存(&amp;S)...</source>
      <translation>&amp;Save...</translation>
    </message>
    <message>
      <source>System.krmx(系统定义,不可修改,启动自动加载)</source>
      <translation>System.krmx (built in, read-only, loaded at start)</translation>
    </message>
    <message>
      <source>Startup.krmx(用户定义,可修改,启动自动加载)</source>
      <translation>Startup.krmx (yours, editable, loaded at start)</translation>
    </message>
    <message>
      <source>函数文件内嵌</source>
      <translation>Embedded in the document</translation>
    </message>
    <message>
      <source>外部文件</source>
      <translation>External file</translation>
    </message>
    <message>
      <source>选择一个函数用以操作</source>
      <translation>Choose a function to work on</translation>
    </message>
    <message>
      <source>添加(&amp;A)</source>
      <translation>&amp;Add</translation>
    </message>
    <message>
      <source>修改(&amp;E)</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>修改选中的函数</source>
      <translation>Edit the chosen function</translation>
    </message>
    <message>
      <source>删除(&amp;D)</source>
      <translation>&amp;Delete</translation>
    </message>
    <message>
      <source>删除选中的函数</source>
      <translation>Delete the chosen function</translation>
    </message>
    <message>
      <source>加入希腊字母(&amp;E)</source>
      <translation>Gree&amp;k letters</translation>
    </message>
    <message>
      <source>关闭</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>定义于:</source>
      <translation>Defined in:</translation>
    </message>
    <message>
      <source>保存当前模板吗?</source>
      <translation>Save the current module?</translation>
    </message>
    <message>
      <source>保存当前用户模板吗?</source>
      <translation>Save your current module?</translation>
    </message>
  </context>
  <context>
    <name>frmFuncAddFunc</name>
    <message>
      <source>常规</source>
      <translation>General</translation>
    </message>
    <message>
      <source>显示一阶导数</source>
      <translation>Show 1st derivative</translation>
    </message>
    <message>
      <source>一阶导数</source>
      <translation>1st derivative</translation>
    </message>
    <message>
      <source>显示二阶导数</source>
      <translation>Show 2nd derivative</translation>
    </message>
    <message>
      <source>二阶导数</source>
      <translation>2nd derivative</translation>
    </message>
    <message>
      <source>积分经过点: (</source>
      <translation>Integral through point: (</translation>
    </message>
    <message>
      <source>显示积分</source>
      <translation>Show integral</translation>
    </message>
    <message>
      <source>积分</source>
      <translation>Integral</translation>
    </message>
    <message>
      <source>添加</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>函数表达式 Y=</source>
      <translation>Expression Y=</translation>
    </message>
    <message>
      <source>请尽量规范表达式</source>
      <translation>Please write the expression as plainly as you can</translation>
    </message>
    <message>
      <source>加入希腊字母(&amp;E)</source>
      <translation>Gr&amp;eek letters</translation>
    </message>
    <message>
      <source>取值</source>
      <translation>Range</translation>
    </message>
    <message>
      <source>x最小值</source>
      <translation>x minimum</translation>
    </message>
    <message>
      <source>x最大值</source>
      <translation>x maximum</translation>
    </message>
    <message>
      <source>暂时隐藏</source>
      <translation>Hide for now</translation>
    </message>
    <message>
      <source>相关</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>线条颜色</source>
      <translation>Line colour</translation>
    </message>
    <message>
      <source>线条宽度</source>
      <translation>Line width</translation>
    </message>
    <message>
      <source>极坐标函数</source>
      <translation>Polar function</translation>
    </message>
    <message>
      <source>一般函数</source>
      <translation>Function</translation>
    </message>
    <message>
      <source>-修改</source>
      <translation> - Edit</translation>
    </message>
    <message>
      <source>-添加</source>
      <translation> - Add</translation>
    </message>
    <message>
      <source>修改</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>函数表达式 </source>
      <translation>Expression </translation>
    </message>
    <message>
      <source>最小值</source>
      <translation> minimum</translation>
    </message>
    <message>
      <source>最大值</source>
      <translation> maximum</translation>
    </message>
    <message>
      <source>自定常量</source>
      <translation>Constant </translation>
    </message>
    <message>
      <source>请输入函数表达式!</source>
      <translation>Please enter the function's expression!</translation>
    </message>
    <message>
      <source>积分经过点 </source>
      <translation>Integral through point </translation>
    </message>
  </context>
  <context>
    <name>frmFuncAddParam</name>
    <message>
      <source>参数最小值</source>
      <translation>Parameter minimum</translation>
    </message>
    <message>
      <source>参数最大值</source>
      <translation>Parameter maximum</translation>
    </message>
    <message>
      <source>请尽量规范表达式</source>
      <translation>Please write the expression as plainly as you can</translation>
    </message>
    <message>
      <source>参数表达式 X=</source>
      <translation>Parametric expression X=</translation>
    </message>
    <message>
      <source>加入参数(&amp;T)</source>
      <translation>Insert parame&amp;ter</translation>
    </message>
    <message>
      <source>加入希腊字母(&amp;E)</source>
      <translation>Gr&amp;eek letters</translation>
    </message>
    <message>
      <source>取值</source>
      <translation>Range</translation>
    </message>
    <message>
      <source>暂时隐藏</source>
      <translation>Hide for now</translation>
    </message>
    <message>
      <source>添加</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>参数字母</source>
      <translation>Parameter letter</translation>
    </message>
    <message>
      <source>参数方程-修改</source>
      <translation>Parametric Equations - Edit</translation>
    </message>
    <message>
      <source>修改</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>参数方程-添加</source>
      <translation>Parametric Equations - Add</translation>
    </message>
    <message>
      <source>参数表达式 </source>
      <translation>Parametric expression </translation>
    </message>
    <message>
      <source>自定常量</source>
      <translation>Constant </translation>
    </message>
    <message>
      <source>请指定参数!</source>
      <translation>Please choose the parameter letter!</translation>
    </message>
    <message>
      <source>请输入</source>
      <translation>Please enter the expression of </translation>
    </message>
    <message>
      <source>的表达式!</source>
      <translation>!</translation>
    </message>
  </context>
  <context>
    <name>frmFuncAddPoly</name>
    <message>
      <source>输入有误!</source>
      <translation>Invalid input!</translation>
    </message>
    <message>
      <source>输入边数或拖动滚动条画另一条边</source>
      <translation>Type a side number or drag the scroll bar to draw another side</translation>
    </message>
    <message>
      <source>起点 </source>
      <translation>Start </translation>
    </message>
    <message>
      <source>终点 </source>
      <translation>End </translation>
    </message>
    <message>
      <source>多边形相关</source>
      <translation>Polygon style</translation>
    </message>
    <message>
      <source>暂时隐藏</source>
      <translation>Hide for now</translation>
    </message>
    <message>
      <source>线条宽度</source>
      <translation>Line width</translation>
    </message>
    <message>
      <source>线条颜色</source>
      <translation>Line colour</translation>
    </message>
    <message>
      <source>添加</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>第</source>
      <translation>Side</translation>
    </message>
    <message>
      <source>条边</source>
      <translation> </translation>
    </message>
    <message>
      <source>多边形-修改</source>
      <translation>Polygon - Edit</translation>
    </message>
    <message>
      <source>修改</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>多边形-添加</source>
      <translation>Polygon - Add</translation>
    </message>
    <message>
      <source>是否删除本对顶点?</source>
      <translation>Delete this pair of vertices?</translation>
    </message>
  </context>
  <context>
    <name>frmFuncAddQuad</name>
    <message>
      <source>输入有误!</source>
      <translation>Invalid input!</translation>
    </message>
    <message>
      <source>将图像平移至(</source>
      <translation>Translate the graph to (</translation>
    </message>
    <message>
      <source>选择方向</source>
      <translation>Direction</translation>
    </message>
    <message>
      <source>圆</source>
      <translation>Circle</translation>
    </message>
    <message>
      <source>椭圆</source>
      <translation>Ellipse</translation>
    </message>
    <message>
      <source>双曲线</source>
      <translation>Hyperbola</translation>
    </message>
    <message>
      <source>抛物线</source>
      <translation>Parabola</translation>
    </message>
    <message>
      <source>一般式</source>
      <translation>General form</translation>
    </message>
    <message>
      <source>相关</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>暂时隐藏</source>
      <translation>Hide for now</translation>
    </message>
    <message>
      <source>线条宽度</source>
      <translation>Line width</translation>
    </message>
    <message>
      <source>线条颜色</source>
      <translation>Line colour</translation>
    </message>
    <message>
      <source>添加</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>转换成一般式</source>
      <translation>To general form</translation>
    </message>
    <message>
      <source>显示准线</source>
      <translation>Show directrix</translation>
    </message>
    <message>
      <source>显示渐近线</source>
      <translation>Show asymptotes</translation>
    </message>
    <message>
      <source>显示双曲线的渐近线</source>
      <translation>Show the hyperbola's asymptotes</translation>
    </message>
    <message>
      <source>转换成标准式</source>
      <translation>To standard form</translation>
    </message>
    <message>
      <source>圆锥曲线(二次项全填0可画直线):</source>
      <translation>Conic section (all squared terms 0 draws a line):</translation>
    </message>
    <message>
      <source>圆心 </source>
      <translation>Centre </translation>
    </message>
    <message>
      <source>平移至 </source>
      <translation>Moved to </translation>
    </message>
    <message>
      <source>半轴</source>
      <translation> semi-axis</translation>
    </message>
    <message>
      <source>的系数</source>
      <translation> coefficient</translation>
    </message>
    <message>
      <source>半径</source>
      <translation>Radius</translation>
    </message>
    <message>
      <source>实半轴</source>
      <translation>Real semi-axis</translation>
    </message>
    <message>
      <source>虚半轴</source>
      <translation>Imaginary semi-axis</translation>
    </message>
    <message>
      <source>参数 p</source>
      <translation>Parameter p</translation>
    </message>
    <message>
      <source>常数项</source>
      <translation>Constant term</translation>
    </message>
    <message>
      <source>圆锥曲线-添加</source>
      <translation>Conic Section - Add</translation>
    </message>
    <message>
      <source>圆锥曲线-修改</source>
      <translation>Conic Section - Edit</translation>
    </message>
    <message>
      <source>修改</source>
      <translation>Save</translation>
    </message>
  </context>
  <context>
    <name>frmGeoLine</name>
    <message>
      <source>线性解析几何工具集</source>
      <translation>Line Geometry Tools</translation>
    </message>
    <message>
      <source>求解</source>
      <translation>Solve</translation>
    </message>
    <message>
      <source>点1  X</source>
      <translation>Point 1  X</translation>
    </message>
    <message>
      <source>点2  X</source>
      <translation>Point 2  X</translation>
    </message>
    <message>
      <source>距离=</source>
      <translation>Distance =</translation>
    </message>
    <message>
      <source>两点间距离</source>
      <translation>Distance between points</translation>
    </message>
    <message>
      <source>点  X</source>
      <translation>Point  X</translation>
    </message>
    <message>
      <source>直线</source>
      <translation>Line</translation>
    </message>
    <message>
      <source>点到直线距离</source>
      <translation>Point to line</translation>
    </message>
    <message>
      <source>直线1</source>
      <translation>Line 1</translation>
    </message>
    <message>
      <source>直线2</source>
      <translation>Line 2</translation>
    </message>
    <message>
      <source>交点=</source>
      <translation>Intersection =</translation>
    </message>
    <message>
      <source>夹角=</source>
      <translation>Angle =</translation>
    </message>
    <message>
      <source>两直线相关</source>
      <translation>Two lines</translation>
    </message>
    <message>
      <source>对称点=</source>
      <translation>Reflection =</translation>
    </message>
    <message>
      <source>点关于直线的对称点</source>
      <translation>Reflect point in line</translation>
    </message>
    <message>
      <source>退出</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>frmHelp</name>
    <message>
      <source>帮助</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>后退(&amp;B)</source>
      <translation>&amp;Back</translation>
    </message>
    <message>
      <source>前进(&amp;F)</source>
      <translation>&amp;Forward</translation>
    </message>
    <message>
      <source>主页(&amp;H)</source>
      <translation>&amp;Home</translation>
    </message>
    <message>
      <source>无法打开链接!</source>
      <translation>The link cannot be opened!</translation>
    </message>
  </context>
  <context>
    <name>frmMain</name>
    <message>
      <source>打开文件失败!</source>
      <translation>Could not open the file!</translation>
    </message>
    <message>
      <source>溢出</source>
      <translation>overflow</translation>
    </message>
    <message>
      <source>导出图像</source>
      <translation>Export Picture</translation>
    </message>
    <message>
      <source>工具栏</source>
      <translation>Toolbar</translation>
    </message>
    <message>
      <source>打印到文件</source>
      <translation>Print to file</translation>
    </message>
    <message>
      <source>PDF 文件 (*.pdf)</source>
      <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
      <source>打印机错误</source>
      <translation>Printer error</translation>
    </message>
    <message>
      <source>请先在函数列表中选择一个 </source>
      <translation>Please first choose a </translation>
    </message>
    <message>
      <source>] 函数!</source>
      <translation>] function in the function list!</translation>
    </message>
    <message>
      <source>所选函数在可见范围内没有定义!</source>
      <translation>The chosen function is not defined in the visible range!</translation>
    </message>
    <message>
      <source>没有其他 </source>
      <translation>There is no other </translation>
    </message>
    <message>
      <source>] 函数可以求交点!</source>
      <translation>] function to intersect with!</translation>
    </message>
    <message>
      <source>求交点</source>
      <translation>Intersections</translation>
    </message>
    <message>
      <source>与哪一个函数求交点:</source>
      <translation>Intersect with which function:</translation>
    </message>
    <message>
      <source>函数面板</source>
      <translation>Function panel</translation>
    </message>
    <message>
      <source>添加(&amp;A)</source>
      <translation>&amp;Add</translation>
    </message>
    <message>
      <source>修改(&amp;E)</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>删除(&amp;D)</source>
      <translation>&amp;Delete</translation>
    </message>
    <message>
      <source>隐藏(&amp;H)</source>
      <translation>&amp;Hide</translation>
    </message>
    <message>
      <source>隐藏面板(&amp;Y)</source>
      <translation>Hide panel (&amp;Y)</translation>
    </message>
    <message>
      <source>焦点移至画图区(&amp;M)</source>
      <translation>&amp;Move focus to the graph</translation>
    </message>
    <message>
      <source>&amp;1.一般函数 y=f[x]...</source>
      <translation>&amp;1. Function y=f[x]...</translation>
    </message>
    <message>
      <source>&amp;2.一般函数 x=f[y]...</source>
      <translation>&amp;2. Function x=f[y]...</translation>
    </message>
    <message>
      <source>&amp;3.多边形...</source>
      <translation>&amp;3. Polygon...</translation>
    </message>
    <message>
      <source>&amp;4.圆锥曲线(二次曲线,包括一次)...</source>
      <translation>&amp;4. Conic section (quadratic or linear)...</translation>
    </message>
    <message>
      <source>&amp;5.参数方程...</source>
      <translation>&amp;5. Parametric equations...</translation>
    </message>
    <message>
      <source>&amp;6.极坐标函数 ρ=f[θ]...</source>
      <translation>&amp;6. Polar function ρ=f[θ]...</translation>
    </message>
    <message>
      <source>&amp;7.极坐标函数 θ=f[ρ]...</source>
      <translation>&amp;7. Polar function θ=f[ρ]...</translation>
    </message>
    <message>
      <source>求零点(&amp;Z)...</source>
      <translation>Find &amp;zeros...</translation>
    </message>
    <message>
      <source>求极值(&amp;E)...</source>
      <translation>Find &amp;extrema...</translation>
    </message>
    <message>
      <source>求交点(&amp;I)...</source>
      <translation>Find &amp;intersections...</translation>
    </message>
    <message>
      <source>文件(&amp;F)</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>新建(&amp;N)</source>
      <translation>&amp;New</translation>
    </message>
    <message>
      <source>打开函数(&amp;O)...</source>
      <translation>&amp;Open...</translation>
    </message>
    <message>
      <source>重新打开(&amp;R)</source>
      <translation>&amp;Reopen</translation>
    </message>
    <message>
      <source>最近的文件</source>
      <translation>Recent files</translation>
    </message>
    <message>
      <source>保存函数(&amp;S)...</source>
      <translation>&amp;Save...</translation>
    </message>
    <message>
      <source>另存为(&amp;A)...</source>
      <translation>Save &amp;As...</translation>
    </message>
    <message>
      <source>打印设置(&amp;U)...</source>
      <translation>Print Set&amp;up...</translation>
    </message>
    <message>
      <source>打印(&amp;P)</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>退出(&amp;X)	Alt+F4</source>
      <translation>E&amp;xit	Alt+F4</translation>
    </message>
    <message>
      <source>函数(&amp;U)</source>
      <translation>F&amp;unctions</translation>
    </message>
    <message>
      <source>显示函数面板(&amp;M)	Space</source>
      <translation>Show function panel (&amp;M)	Space</translation>
    </message>
    <message>
      <source>全部清除(&amp;C)</source>
      <translation>&amp;Clear all</translation>
    </message>
    <message>
      <source>自定义函数(&amp;Z)...</source>
      <translation>Custom functions (&amp;Z)...</translation>
    </message>
    <message>
      <source>使用外部自定义函数文件(&amp;U)</source>
      <translation>&amp;Use external custom function file</translation>
    </message>
    <message>
      <source>图像(&amp;P)</source>
      <translation>&amp;Picture</translation>
    </message>
    <message>
      <source>复制图像到剪贴板(&amp;C)</source>
      <translation>&amp;Copy picture to clipboard</translation>
    </message>
    <message>
      <source>导出图像(&amp;E)...</source>
      <translation>&amp;Export picture...</translation>
    </message>
    <message>
      <source>视图(&amp;V)</source>
      <translation>&amp;View</translation>
    </message>
    <message>
      <source>放大图像(&amp;I)	+ =</source>
      <translation>Zoom &amp;in	+ =</translation>
    </message>
    <message>
      <source>缩小图像(&amp;O)	-</source>
      <translation>Zoom &amp;out	-</translation>
    </message>
    <message>
      <source>切换坐标系(&amp;A)</source>
      <translation>Switch &amp;axes</translation>
    </message>
    <message>
      <source>坐标平面复位(&amp;R)	0</source>
      <translation>&amp;Reset view	0</translation>
    </message>
    <message>
      <source>工具栏(&amp;T)</source>
      <translation>&amp;Toolbar</translation>
    </message>
    <message>
      <source>状态栏(&amp;S)</source>
      <translation>&amp;Status bar</translation>
    </message>
    <message>
      <source>工具(&amp;T)</source>
      <translation>&amp;Tools</translation>
    </message>
    <message>
      <source>普通计算器(&amp;C)...</source>
      <translation>&amp;Calculator...</translation>
    </message>
    <message>
      <source>函数计算器(&amp;D)...</source>
      <translation>Function calculator (&amp;D)...</translation>
    </message>
    <message>
      <source>线性解析几何工具集(&amp;G)...</source>
      <translation>Line &amp;geometry tools...</translation>
    </message>
    <message>
      <source>综合设置(&amp;S)...</source>
      <translation>&amp;Settings...</translation>
    </message>
    <message>
      <source>帮助(&amp;H)</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>内容(&amp;C)...</source>
      <translation>&amp;Contents...</translation>
    </message>
    <message>
      <source>更新日志(&amp;N)...</source>
      <translation>What's &amp;new...</translation>
    </message>
    <message>
      <source>日积月累(&amp;T)...</source>
      <translation>&amp;Tip of the day...</translation>
    </message>
    <message>
      <source>检查更新(&amp;U)</source>
      <translation>Check for &amp;updates</translation>
    </message>
    <message>
      <source>关于(&amp;A)...</source>
      <translation>&amp;About...</translation>
    </message>
    <message>
      <source>计算器(&amp;C)...</source>
      <translation>&amp;Calculator...</translation>
    </message>
    <message>
      <source>打开函数</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>保存函数</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>打印</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>复制图像到剪贴板</source>
      <translation>Copy picture to clipboard</translation>
    </message>
    <message>
      <source>显示函数面板</source>
      <translation>Show function panel</translation>
    </message>
    <message>
      <source>全部清除</source>
      <translation>Clear all</translation>
    </message>
    <message>
      <source>添加</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>放大图像</source>
      <translation>Zoom in</translation>
    </message>
    <message>
      <source>缩小图像</source>
      <translation>Zoom out</translation>
    </message>
    <message>
      <source>切换坐标系</source>
      <translation>Switch axes</translation>
    </message>
    <message>
      <source>坐标平面复位</source>
      <translation>Reset view</translation>
    </message>
    <message>
      <source>综合设置</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>普通计算器</source>
      <translation>Calculator</translation>
    </message>
    <message>
      <source>函数计算器</source>
      <translation>Function calculator</translation>
    </message>
    <message>
      <source>线性解析几何工具集</source>
      <translation>Line geometry tools</translation>
    </message>
    <message>
      <source>帮助内容</source>
      <translation>Help contents</translation>
    </message>
    <message>
      <source>函数文件另存为</source>
      <translation>Save Functions As</translation>
    </message>
    <message>
      <source>XML 函数文件 (*.krx);;函数文件 (*.kr);;所有文件 (*)</source>
      <translation>XML function files (*.krx);;Function files (*.kr);;All files (*)</translation>
    </message>
    <message>
      <source>打开函数文件</source>
      <translation>Open Function File</translation>
    </message>
    <message>
      <source>函数文件 (*.kr *.krx);;所有文件 (*)</source>
      <translation>Function files (*.kr *.krx);;All files (*)</translation>
    </message>
    <message>
      <source>保存当前图像吗?</source>
      <translation>Save the current picture?</translation>
    </message>
    <message>
      <source>保存当前用户模板吗?</source>
      <translation>Save your current module?</translation>
    </message>
    <message>
      <source>鼠标当前位置直角坐标(</source>
      <translation>Mouse position, Cartesian (</translation>
    </message>
    <message>
      <source>鼠标当前位置极坐标(</source>
      <translation>Mouse position, polar (</translation>
    </message>
      <message>
      <source>编辑(&amp;E)</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>撤销</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>重做</source>
      <translation>Redo</translation>
    </message>
    <message>
      <source>跟踪曲线(&amp;C)	T</source>
      <translation>Trace &amp;Curve	T</translation>
    </message>
    <message>
      <source>跟踪曲线</source>
      <translation>Trace Curve</translation>
    </message>
    <message>
      <source>跟踪: 单击要跟踪的曲线</source>
      <translation>Trace: click the curve to follow</translation>
    </message>
    <message>
      <source>跟踪</source>
      <translation>Tracing</translation>
    </message>
    <message>
      <source>无定义</source>
      <translation>undefined</translation>
    </message>
    <message>
      <source>斜率</source>
      <translation>slope</translation>
    </message>
    <message>
      <source>更改字母</source>
      <translation>Change Letters</translation>
    </message>
    <message>
      <source>修改</source>
      <translation>Modify</translation>
    </message>
    <message>
      <source>删除</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>显示</source>
      <translation>Show</translation>
    </message>
    <message>
      <source>隐藏</source>
      <translation>Hide</translation>
    </message>
    <message>
      <source>自定义函数</source>
      <translation>Custom Functions</translation>
    </message>
</context>
  <context>
    <name>frmOptions</name>
    <message>
      <source>综合设置</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>直角坐标系</source>
      <translation>Cartesian</translation>
    </message>
    <message>
      <source>极坐标系</source>
      <translation>Polar</translation>
    </message>
    <message>
      <source>坐标标度及取值</source>
      <translation>Scales and ranges</translation>
    </message>
    <message>
      <source>画图精度</source>
      <translation>Plotting precision</translation>
    </message>
    <message>
      <source>杂项</source>
      <translation>Other</translation>
    </message>
    <message>
      <source>加入希腊字母(&amp;E)</source>
      <translation>Gr&amp;eek letters</translation>
    </message>
    <message>
      <source>确定</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>恢复默认设置</source>
      <translation>Restore defaults</translation>
    </message>
    <message>
      <source>显示坐标轴</source>
      <translation>Show axis</translation>
    </message>
    <message>
      <source>坐标轴颜色</source>
      <translation>Axis colour</translation>
    </message>
    <message>
      <source>坐标轴宽度</source>
      <translation>Axis width</translation>
    </message>
    <message>
      <source>显示数字刻度</source>
      <translation>Show numbers</translation>
    </message>
    <message>
      <source>数字刻度颜色</source>
      <translation>Number colour</translation>
    </message>
    <message>
      <source>刻度以π为单位</source>
      <translation>Ticks in units of π</translation>
    </message>
    <message>
      <source>网格</source>
      <translation>Grid</translation>
    </message>
    <message>
      <source>显示网格</source>
      <translation>Show grid</translation>
    </message>
    <message>
      <source>网格线颜色</source>
      <translation>Grid colour</translation>
    </message>
    <message>
      <source>网格线宽度</source>
      <translation>Grid width</translation>
    </message>
    <message>
      <source>字母</source>
      <translation>Letters</translation>
    </message>
    <message>
      <source>单位</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>坐标轴X</source>
      <translation>Axis X</translation>
    </message>
    <message>
      <source>坐标轴Y</source>
      <translation>Axis Y</translation>
    </message>
    <message>
      <source>自定常量A</source>
      <translation>Constant A</translation>
    </message>
    <message>
      <source>X坐标</source>
      <translation>X axis</translation>
    </message>
    <message>
      <source>Y坐标</source>
      <translation>Y axis</translation>
    </message>
    <message>
      <source>极坐标轴</source>
      <translation>Polar axes</translation>
    </message>
    <message>
      <source>显示极坐标轴</source>
      <translation>Show polar axes</translation>
    </message>
    <message>
      <source>极坐标轴颜色</source>
      <translation>Polar axes colour</translation>
    </message>
    <message>
      <source>极坐标轴间隔,以角度为单位:</source>
      <translation>Angle between polar axes, in degrees:</translation>
    </message>
    <message>
      <source>极坐标网格</source>
      <translation>Polar grid</translation>
    </message>
    <message>
      <source>显示极坐标网格</source>
      <translation>Show polar grid</translation>
    </message>
    <message>
      <source>极坐标网格颜色</source>
      <translation>Polar grid colour</translation>
    </message>
    <message>
      <source>坐标轴ρ</source>
      <translation>Axis ρ</translation>
    </message>
    <message>
      <source>自变量θ</source>
      <translation>Variable θ</translation>
    </message>
    <message>
      <source>锁定纵横比</source>
      <translation>Lock aspect ratio</translation>
    </message>
    <message>
      <source>坐标标度</source>
      <translation>Scales</translation>
    </message>
    <message>
      <source>X基础标度</source>
      <translation>X base tick</translation>
    </message>
    <message>
      <source>X标度倍率</source>
      <translation>X tick multiplier</translation>
    </message>
    <message>
      <source>Y基础标度</source>
      <translation>Y base tick</translation>
    </message>
    <message>
      <source>Y标度倍率</source>
      <translation>Y tick multiplier</translation>
    </message>
    <message>
      <source>恢复默认坐标</source>
      <translation>Default ranges</translation>
    </message>
    <message>
      <source>画图精度(px):</source>
      <translation>Plotting step (px):</translation>
    </message>
    <message>
      <source>参数方程画图精度</source>
      <translation>Parametric plotting precision</translation>
    </message>
    <message>
      <source>广泛地取参数</source>
      <translation>Wide parameter sampling</translation>
    </message>
    <message>
      <source>按照参数范围</source>
      <translation>By parameter range</translation>
    </message>
    <message>
      <source>按照自变量范围</source>
      <translation>By variable range</translation>
    </message>
    <message>
      <source>精度(0最大,9最小):</source>
      <translation>Precision (0 finest, 9 coarsest):</translation>
    </message>
    <message>
      <source>极坐标函数画图精度</source>
      <translation>Polar plotting precision</translation>
    </message>
    <message>
      <source>按照取值范围</source>
      <translation>By value range</translation>
    </message>
    <message>
      <source>按照角度</source>
      <translation>By angle</translation>
    </message>
    <message>
      <source>精度(1最小,9最大):</source>
      <translation>Precision (1 coarsest, 9 finest):</translation>
    </message>
    <message>
      <source>图像</source>
      <translation>Picture</translation>
    </message>
    <message>
      <source>在图像上标注表达式</source>
      <translation>Label curves with their expressions</translation>
    </message>
    <message>
      <source>表达式文字背景透明</source>
      <translation>Transparent label background</translation>
    </message>
    <message>
      <source>图像主窗口背景颜色</source>
      <translation>Picture background colour</translation>
    </message>
    <message>
      <source>演示性画图(很慢,不推荐)</source>
      <translation>Demonstration plotting (very slow)</translation>
    </message>
    <message>
      <source>其他</source>
      <translation>Other</translation>
    </message>
    <message>
      <source>鼠标拖动图像</source>
      <translation>Drag the picture with the mouse</translation>
    </message>
    <message>
      <source>启动时不检查文件关联</source>
      <translation>Don't check file types at start-up</translation>
    </message>
    <message>
      <source>显示的是直角坐标</source>
      <translation>Show Cartesian coordinates</translation>
    </message>
    <message>
      <source>显示的是极坐标</source>
      <translation>Show polar coordinates</translation>
    </message>
    <message>
      <source>角度</source>
      <translation>Angle</translation>
    </message>
    <message>
      <source>以nπ的形式表示角度</source>
      <translation>Angle as a multiple of π</translation>
    </message>
    <message>
      <source>直接用数字表示角度</source>
      <translation>Angle as a number</translation>
    </message>
    <message>
      <source>显示鼠标坐标小数位数:</source>
      <translation>Decimal places of the mouse position:</translation>
    </message>
    <message>
      <source>中文</source>
      <translation>Chinese</translation>
    </message>
    <message>
      <source>界面语言</source>
      <translation>Interface language</translation>
    </message>
    <message>
      <source>(下次启动时生效)</source>
      <translation>(takes effect at the next start)</translation>
    </message>
    <message>
      <source>最小值</source>
      <translation> minimum</translation>
    </message>
    <message>
      <source>最大值</source>
      <translation> maximum</translation>
    </message>
    <message>
      <source>输入有误</source>
      <translation>Invalid input</translation>
    </message>
    <message>
      <source>您选择的画图精度过高,这可能使程序响应时间变长,仍要继续请按确定</source>
      <translation>The plotting step you chose is very fine and may make the program slow to respond. Press OK to continue anyway.</translation>
    </message>
  </context>
  <context>
    <name>frmResults</name>
    <message>
      <source>没有零点</source>
      <translation>No zeros</translation>
    </message>
    <message numerus="yes">
      <source>%n 个零点</source>
      <translation>
        <numerusform>%n zero</numerusform>
        <numerusform>%n zeros</numerusform>
      </translation>
    </message>
    <message>
      <source>没有极值点</source>
      <translation>No extrema</translation>
    </message>
    <message numerus="yes">
      <source>%n 个极值点</source>
      <translation>
        <numerusform>%n extremum</numerusform>
        <numerusform>%n extrema</numerusform>
      </translation>
    </message>
    <message>
      <source>没有交点</source>
      <translation>No intersections</translation>
    </message>
    <message numerus="yes">
      <source>%n 个交点</source>
      <translation>
        <numerusform>%n intersection</numerusform>
        <numerusform>%n intersections</numerusform>
      </translation>
    </message>
    <message>
      <source> 从 </source>
      <translation> from </translation>
    </message>
    <message>
      <source> 到 </source>
      <translation> to </translation>
    </message>
    <message>
      <source>零点</source>
      <translation>Zeros</translation>
    </message>
    <message>
      <source>极值</source>
      <translation>Extrema</translation>
    </message>
    <message>
      <source>极大值 </source>
      <translation>Maximum </translation>
    </message>
    <message>
      <source>极小值 </source>
      <translation>Minimum </translation>
    </message>
    <message>
      <source>交点</source>
      <translation>Intersections</translation>
    </message>
    <message>
      <source> 与 </source>
      <translation> and </translation>
    </message>
    <message>
      <source>复制(&amp;C)</source>
      <translation>&amp;Copy</translation>
    </message>
    <message>
      <source>关闭</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>frmTip</name>
    <message>
      <source>文件 </source>
      <translation>The file </translation>
    </message>
    <message>
      <source> 没有被找到吗? </source>
      <translation> was not found. </translation>
    </message>
    <message>
      <source>创建文本文件名为 </source>
      <translation>Create a text file named </translation>
    </message>
    <message>
      <source> 使用记事本每行写一条提示。</source>
      <translation> with a text editor, one tip per line, </translation>
    </message>
    <message>
      <source>然后将它存放在应用程序所在的目录</source>
      <translation>and put it in the program's folder.</translation>
    </message>
    <message>
      <source>日积月累</source>
      <translation>Tip of the Day</translation>
    </message>
    <message>
      <source>您知道吗...</source>
      <translation>Did you know...</translation>
    </message>
    <message>
      <source>在启动时显示提示(&amp;S)</source>
      <translation>&amp;Show tips at start-up</translation>
    </message>
    <message>
      <source>上一条</source>
      <translation>Previous</translation>
    </message>
    <message>
      <source>下一条</source>
      <translation>Next</translation>
    </message>
    <message>
      <source>确定</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>StringTable</name>
    <message>
      <source>无效的过程调用或参数</source>
      <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
      <source>溢出</source>
      <translation>Overflow</translation>
    </message>
    <message>
      <source>下标越界</source>
      <translation>Subscript out of range</translation>
    </message>
    <message>
      <source>除数为零</source>
      <translation>Division by zero</translation>
    </message>
    <message>
      <source>类型不匹配</source>
      <translation>Type mismatch</translation>
    </message>
    <message>
      <source>文件未找到</source>
      <translation>File not found</translation>
    </message>
    <message>
      <source>输入超出文件尾</source>
      <translation>Input past end of file</translation>
    </message>
    <message>
      <source>路径/文件访问错误</source>
      <translation>Path/file access error</translation>
    </message>
    <message>
      <source>因为此文件是由较高版本的程序创建的,所以如果包含此版本未支持的函数时可能会打开失败,并且此版本未支持的功能不可用。请尽量使用最新版本的程序打开此文件。</source>
      <translation>This file was created by a newer version of the program. It may fail to open if it uses functions this version does not support, and features this version lacks are unavailable. Please open it with the latest version of the program.</translation>
    </message>
    <message>
      <source>Curvista目前不是函数文件的默认打开程序,
要把本程序设为函数文件的默认打开程序吗?</source>
      <translation>Curvista is not the default program for function files.
Make it the default program for function files?</translation>
    </message>
    <message>
      <source>系数不能全输入0!</source>
      <translation>The coefficients cannot all be 0!</translation>
    </message>
    <message>
      <source>括号不配对</source>
      <translation>Unmatched brackets</translation>
    </message>
    <message>
      <source>非法字符</source>
      <translation>Invalid character</translation>
    </message>
    <message>
      <source>此函数是斜的,不能转换!</source>
      <translation>This function is slanted and cannot be converted!</translation>
    </message>
    <message>
      <source>非Curvista文件!</source>
      <translation>Not a Curvista file!</translation>
    </message>
    <message>
      <source>文件版本太高,请用更新版本打开。
请到Curvista网站下载最新版本,或使用"帮助"菜单中的"检查更新"。</source>
      <translation>The file's version is too new; please open it with a newer version.
Download the latest version from the Curvista website, or use "Check for updates" in the "Help" menu.</translation>
    </message>
    <message>
      <source>打开文件时发生未知错误</source>
      <translation>An unknown error occurred while opening the file</translation>
    </message>
    <message>
      <source>自定义函数模板丢失!
要想继续加载,请用记事本打开此文件,并把第二行引号内的文本改成原模板文件的路径或直接删除,再重试。</source>
      <translation>The custom function module is missing!
To load the file anyway, open it in a text editor and change the quoted text on the second line to the module file's path, or delete it, then try again.</translation>
    </message>
    <message>
      <source>自定义函数模板丢失!
要想继续加载,请用记事本打开此文件,并把&lt;template&gt;标签的内容改成原模板文件的路径或直接删除,再重试。</source>
      <translation>The custom function module is missing!
To load the file anyway, open it in a text editor and change the content of the &lt;template&gt; tag to the module file's path, or delete it, then try again.</translation>
    </message>
    <message>
      <source>自定义函数模板不能嵌入到KR文件中,请保存为KRX格式的文件,或者将自定义函数模板另存为一个文件。</source>
      <translation>A custom function module cannot be embedded in a KR file. Please save as a KRX file, or save the custom function module as a file of its own.</translation>
    </message>
    <message>
      <source>导出图像失败!</source>
      <translation>The picture could not be exported!</translation>
    </message>
    <message>
      <source>文件中的函数个数有误,最多只能有128个函数!</source>
      <translation>The number of functions in the file is wrong: at most 128 functions are allowed!</translation>
    </message>
    <message>
      <source>文件中的自定义函数个数有误,最多只能有1024个自定义函数!</source>
      <translation>The number of custom functions in the file is wrong: at most 1024 custom functions are allowed!</translation>
    </message>
    <message>
      <source>文件中含有无法识别的函数!</source>
      <translation>The file contains a function that cannot be recognised!</translation>
    </message>
    <message>
      <source>文件中的多边形数据有误,多边形至少要有2个顶点,最多1000个顶点!</source>
      <translation>The polygon data in the file is wrong: a polygon needs at least 2 and at most 1000 vertices!</translation>
    </message>
    <message>
      <source>文件中的圆锥曲线数据有误!</source>
      <translation>The conic section data in the file is wrong!</translation>
    </message>
    <message>
      <source>文件已损坏或不完整!</source>
      <translation>The file is damaged or incomplete!</translation>
    </message>
    <message>
      <source>自定义函数最多只能有3个参数!</source>
      <translation>A custom function can have at most 3 parameters!</translation>
    </message>
    <message>
      <source>文件中的自定义函数有误!</source>
      <translation>A custom function in the file is wrong!</translation>
    </message>
    <message>
      <source>此文件不是函数模板文件!</source>
      <translation>This file is not a function module file!</translation>
    </message>
    <message>
      <source>文件太大,无法读取!</source>
      <translation>The file is too large to read!</translation>
    </message>
    <message>
      <source>文件中的表达式太长!</source>
      <translation>An expression in the file is too long!</translation>
    </message>
    <message>
      <source>文件编码有误,无法读取!</source>
      <translation>The file's encoding is wrong; it cannot be read!</translation>
    </message>
    <message>
      <source>设置无法保存!</source>
      <translation>The settings could not be saved!</translation>
    </message>
    <message>
      <source>文件中含有非法字符,是否继续打开文件?</source>
      <translation>The file contains invalid characters. Open it anyway?</translation>
    </message>
    <message>
      <source>文件中含有非法字符,请打开自定义函数窗口清理。</source>
      <translation>The file contains invalid characters. Please open the custom functions window to clean them up.</translation>
    </message>
    <message>
      <source>保存启动模板失败!</source>
      <translation>The start-up module could not be saved!</translation>
    </message>
  </context>
</TS>
